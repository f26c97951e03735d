// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontTables.h"

#include <QByteArray>

namespace {

// The name table's layout (OpenType): a header of three 16-bit words (format,
// record count, offset of the strings), then 12-byte records of six words each.
constexpr int NameHeaderSize = 6;
constexpr int NameRecordSize = 12;
constexpr int VersionNameId = 5;
// Platforms of a name record: Macintosh strings are one byte a character,
// Windows strings UTF-16 big-endian.
constexpr int MacintoshPlatform = 1;
constexpr int WindowsPlatform = 3;

int Word(const QByteArray& table, int at) {
    return (static_cast<unsigned char>(table[at]) << 8) | static_cast<unsigned char>(table[at + 1]);
}

QString Utf16BigEndian(const QByteArray& bytes) {
    QString text;
    for (int i = 0; i + 1 < bytes.size(); i += 2) {
        text += QChar(static_cast<char16_t>(Word(bytes, i)));
    }
    return text;
}

struct NameRecord {
    int Platform;
    int NameId;
    QByteArray Bytes;
};

NameRecord ReadNameRecord(const QByteArray& table, int index) {
    const int stringsAt = Word(table, 4);
    const int at = NameHeaderSize + index * NameRecordSize;
    const int length = Word(table, at + 8);
    const int offset = Word(table, at + 10);
    return {Word(table, at), Word(table, at + 6), table.mid(stringsAt + offset, length)};
}

} // namespace

QString FontVersion(const QRawFont& font) {
    const QByteArray table = font.fontTable("name");
    if (table.size() < NameHeaderSize) {
        return {};
    }
    const int count = Word(table, 2);
    if (table.size() < NameHeaderSize + count * NameRecordSize) {
        return {};
    }
    QString macintosh;
    for (int index = 0; index < count; ++index) {
        const NameRecord record = ReadNameRecord(table, index);
        if (record.NameId != VersionNameId) {
            continue;
        }
        if (record.Platform == WindowsPlatform) {
            return Utf16BigEndian(record.Bytes).trimmed();
        }
        if (record.Platform == MacintoshPlatform && macintosh.isEmpty()) {
            macintosh = QString::fromLatin1(record.Bytes).trimmed();
        }
    }
    return macintosh;
}

bool SameFontFile(const QRawFont& a, const QRawFont& b) {
    const QByteArray header = a.fontTable("head");
    return !header.isEmpty() && header == b.fontTable("head") &&
           a.fontTable("name") == b.fontTable("name");
}
