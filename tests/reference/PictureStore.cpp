// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureStore.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

namespace {

// Writes pictures to a file as runs of differences, reads them back, and compares two pictures in
// memory. Save and LoadPictures walk the pictures in the same order, and each keeps a table of the
// last picture of each size, reached through Before. The two tables must change at the same point
// of the loop, or the differences would be applied to other pixels than they were taken from.
// LoadPictures takes every field through Reader, which refuses to read past the end.
constexpr char Magic[] = {'Q', 'R', 'P', '1'};
constexpr std::uint32_t White = 0xffffffffu;

// Puts out the lowest byte first by shifting, whatever the byte order of the machine: 474 (0x01DA)
// in two bytes becomes DA 01. Bits above the given number of bytes are dropped, so the value must
// fit.
void PutNumber(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(char((value >> (8 * i)) & 0xffu));
    }
}

// Keeps a reference to the bytes, which must outlive it. A read that would pass the end returns
// false and leaves both the position and the caller's value as they were.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    bool Number(std::uint32_t& value, int bytes) {
        if (at_ + std::size_t(bytes) > bytes_.size()) {
            return false;
        }
        value = 0;
        for (int i = 0; i < bytes; ++i) {
            // The step through uint8_t keeps a char of 0x80 or more from being widened as a
            // negative number, which would set all the higher bits.
            value |= std::uint32_t(std::uint8_t(bytes_[at_++])) << (8 * i);
        }
        return true;
    }
    bool Text(std::string& text, std::size_t length) {
        if (at_ + length > bytes_.size()) {
            return false;
        }
        text = bytes_.substr(at_, length);
        at_ += length;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

using SizeKey = std::pair<int, int>;

// The picture before, of the same size, that the next one is stored against.
std::vector<std::uint32_t>& Before(std::map<SizeKey, std::vector<std::uint32_t>>& last, int width,
                                   int height) {
    auto found = last.find({width, height});
    if (found == last.end()) {
        found = last.emplace(SizeKey{width, height},
                             std::vector<std::uint32_t>(std::size_t(width) * height, White))
                    .first;
    }
    // References into a map stay valid when other sizes are added, so the caller may hold this one
    // and assign through it.
    return found->second;
}

} // namespace

void PictureWriter::Add(StoredPicture picture) {
    pictures_.push_back(std::move(picture));
}

bool PictureWriter::Save(const std::string& path) const {
    // Magic has no closing zero, so its length is always given explicitly.
    std::string out(Magic, Magic + sizeof Magic);
    std::map<SizeKey, std::vector<std::uint32_t>> last;
    for (const StoredPicture& picture : pictures_) {
        PutNumber(out, std::uint32_t(picture.Name.size()), 2);
        out += picture.Name;
        PutNumber(out, std::uint32_t(picture.Width), 4);
        PutNumber(out, std::uint32_t(picture.Height), 4);
        std::vector<std::uint32_t>& before = Before(last, picture.Width, picture.Height);
        // An exclusive or gives 0 for an unchanged pixel and undoes itself when applied again.
        // Against white, the pixels ffffffff, ffffffff, ff000000 give the runs (2, 0) and (1,
        // 00ffffff). Pixels must hold Width x Height values, the size of the picture it is
        // compared with.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
        for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
            const std::uint32_t difference = picture.Pixels[i] ^ before[i];
            if (!runs.empty() && runs.back().second == difference) {
                ++runs.back().first;
            } else {
                runs.emplace_back(1u, difference);
            }
        }
        // The count stands before the runs in the file, so they are gathered first.
        PutNumber(out, std::uint32_t(runs.size()), 4);
        for (const auto& [length, difference] : runs) {
            PutNumber(out, length, 4);
            PutNumber(out, difference, 4);
        }
        // Assigns into the table, so the next picture of this size is stored against this one.
        before = picture.Pixels;
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

std::vector<StoredPicture> LoadPictures(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return {};
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Reader reader(bytes);
    std::string magic;
    if (!reader.Text(magic, sizeof Magic) || magic != std::string(Magic, Magic + sizeof Magic)) {
        error = path + " is no file of pictures";
        return {};
    }
    std::vector<StoredPicture> pictures;
    std::map<SizeKey, std::vector<std::uint32_t>> last;
    while (!reader.AtEnd()) {
        StoredPicture picture;
        std::uint32_t nameLength = 0;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t runCount = 0;
        // The reads stop at the first failure, so no field is used unread. Sides above 16384 are
        // turned away before Before makes a picture of that size, so a damaged number cannot ask
        // for a huge one.
        if (!reader.Number(nameLength, 2) || !reader.Text(picture.Name, nameLength) ||
            !reader.Number(width, 4) || !reader.Number(height, 4) || !reader.Number(runCount, 4) ||
            width > 1u << 14 || height > 1u << 14) {
            error = path + " ends within a picture";
            return {};
        }
        picture.Width = int(width);
        picture.Height = int(height);
        const std::vector<std::uint32_t>& before = Before(last, picture.Width, picture.Height);
        // Most runs are long stretches of no difference: copied as they are.
        picture.Pixels = before;
        std::size_t at = 0;
        for (std::uint32_t r = 0; r < runCount; ++r) {
            std::uint32_t length = 0;
            std::uint32_t difference = 0;
            // Checked before the run is applied, since the loop below writes to every pixel of it.
            if (!reader.Number(length, 4) || !reader.Number(difference, 4) ||
                at + length > before.size()) {
                error = path + ": picture " + picture.Name + " is damaged";
                return {};
            }
            if (difference != 0) {
                for (std::size_t k = at; k < at + length; ++k) {
                    picture.Pixels[k] ^= difference;
                }
            }
            at += length;
        }
        // Save covers unchanged pixels with runs too, so the runs of a whole picture end exactly
        // at its last pixel.
        if (at != before.size()) {
            error = path + ": picture " + picture.Name + " is incomplete";
            return {};
        }
        // Must come before the move below, which takes the pixels out of the picture.
        Before(last, picture.Width, picture.Height) = picture.Pixels;
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

long long DifferingPixels(const StoredPicture& a, const StoredPicture& b) {
    if (a.Width != b.Width || a.Height != b.Height || a.Pixels.size() != b.Pixels.size()) {
        // The larger count stands for every pixel: 3 x 2 against 2 x 2 gives 6.
        return std::max<long long>(a.Pixels.size(), b.Pixels.size());
    }
    if (a.Pixels == b.Pixels) {
        return 0; // compared as a whole, quickly
    }
    long long count = 0;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i) {
        count += a.Pixels[i] != b.Pixels[i] ? 1 : 0;
    }
    return count;
}

// Turns the index into a place by the width: at 474 wide, pixel 1000 is (52, 2). Stops after
// `count` entries; both pictures must hold equally many pixels, as only the drawn one bounds the
// loop.
std::string FirstDifferences(const StoredPicture& drawn, const StoredPicture& stored, int count) {
    if (drawn.Width != stored.Width || drawn.Height != stored.Height) {
        return "sizes differ";
    }
    std::string text;
    for (std::size_t i = 0; i < drawn.Pixels.size() && count > 0; ++i) {
        if (drawn.Pixels[i] != stored.Pixels[i]) {
            char line[80];
            std::snprintf(line, sizeof line, " (%d, %d) 0x%08x for 0x%08x",
                          int(i % std::size_t(drawn.Width)), int(i / std::size_t(drawn.Width)),
                          unsigned(drawn.Pixels[i]), unsigned(stored.Pixels[i]));
            text += line;
            --count;
        }
    }
    return text;
}
