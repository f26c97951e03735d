// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadedLibraries.h"

#include <QFileInfo>

#include <link.h>
#include <stdexcept>

namespace {

// Walks the process's loaded objects with dl_iterate_phdr, handing a Search through the callback's
// data pointer, and turns a Found still empty afterwards into an exception.
struct Search {
    QString Name;
    QString Found;
};

int NoteLibrary(dl_phdr_info* info, size_t, void* data) {
    auto* search = static_cast<Search*>(data);
    const QFileInfo file(QString::fromLocal8Bit(info->dlpi_name));
    if (file.fileName().startsWith(search->Name)) {
        search->Found = file.canonicalFilePath();
        // A nonzero return ends the walk, so the first match wins.
        return 1;
    }
    return 0;
}

} // namespace

QString LoadedLibraryFile(const QString& name) {
    Search search{name, {}};
    dl_iterate_phdr(NoteLibrary, &search);
    if (search.Found.isEmpty()) {
        throw std::runtime_error("no " + name.toStdString() + " is loaded");
    }
    return search.Found;
}
