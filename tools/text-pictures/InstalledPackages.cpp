// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstalledPackages.h"

#include <QProcess>
#include <QStringList>

#include <stdexcept>

namespace {

constexpr int QueryTimeoutMs = 30000;

// dpkg-query's answer, or an empty string when it fails.
QString AskDpkg(const QStringList& arguments) {
    QProcess query;
    query.start(QStringLiteral("dpkg-query"), arguments);
    if (!query.waitForFinished(QueryTimeoutMs) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

// "libfreetype6:amd64: /usr/lib/..." gives "libfreetype6:amd64"; lines on
// diversions ("diversion by ...") name no owner and are passed over.
QString OwnerInSearchAnswer(const QString& answer, const QString& file) {
    const QString ending = QStringLiteral(": ") + file;
    for (const QString& line : answer.split(QLatin1Char('\n'))) {
        if (line.endsWith(ending) && !line.startsWith(QLatin1String("diversion "))) {
            return line.left(line.size() - ending.size());
        }
    }
    return {};
}

} // namespace

InstalledPackage PackageOwning(const QString& file) {
    const QString owner = OwnerInSearchAnswer(AskDpkg({QStringLiteral("--search"), file}), file);
    const QString version =
        owner.isEmpty()
            ? QString()
            : AskDpkg({QStringLiteral("--show"), QStringLiteral("--showformat=${Version}"), owner});
    if (version.isEmpty()) {
        throw std::runtime_error("dpkg knows no package that installed " + file.toStdString());
    }
    return {owner.section(QLatin1Char(':'), 0, 0), version};
}
