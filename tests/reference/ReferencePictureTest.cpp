// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture of the reference scenes against the stored one, byte for byte:
// a difference names the picture and counts its differing pixels.
#include "ReferenceScenes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr int Shown = 200; // differing pixels listed per picture

TEST(ReferencePictures, EveryPictureIsTheStoredOne) {
    std::string error;
    const std::vector<StoredPicture> stored =
        LoadPictures(std::string(QUERSOLT_REFERENCE_DIR) + "/" + ReferencePicturesFile, error);
    ASSERT_FALSE(stored.empty()) << error;
    std::map<std::string, const StoredPicture*> byName;
    for (const StoredPicture& picture : stored) {
        byName[picture.Name] = &picture;
    }

    int compared = 0;
    int differing = 0;
    DrawReferenceScenes([&](const StoredPicture& drawn) {
        const auto found = byName.find(drawn.Name);
        if (found == byName.end()) {
            ADD_FAILURE() << drawn.Name << ": no stored picture of that name";
            return;
        }
        const long long pixels = DifferingPixels(drawn, *found->second);
        EXPECT_EQ(pixels, 0) << drawn.Name << " differs from the stored picture in " << pixels
                             << " pixels:" << FirstDifferences(drawn, *found->second, Shown);
        differing += pixels != 0 ? 1 : 0;
        byName.erase(found);
        ++compared;
    });
    EXPECT_EQ(differing, 0) << "of " << compared << " pictures";
    for (const auto& [name, picture] : byName) {
        ADD_FAILURE() << name << ": stored, but no longer drawn";
    }
}

} // namespace
