/*
 * Makes the street data files the monkey loads: the small town or the bundled copy, edited by
 * renaming a header, changing dice or counts, or replacing map rows, plus random bytes and random
 * line mutations. Every variant has its own file in the folder, and prepare writes it afresh each
 * time it is chosen. Missing and Folder instead leave the path absent or make it a directory. All
 * randomness comes from the caller's generator, so one seed gives the same files again.
 */
#include "monkeydatafiles.h"

#include "tests/support/windowfixture.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <array>

namespace {

template <typename Number> Number Below(std::mt19937 &random, Number bound)
{
    // Gives a value from 0 to bound - 1, so bound must be at least 1.
    return std::uniform_int_distribution<Number>(0, bound - 1)(random);
}

QByteArray SmallCity()
{
    return QByteArray(kSmallCity);
}

// The small town with its nine map rows replaced.
QByteArray SmallCityWithMap(const QByteArray &rows)
{
    QByteArray city = SmallCity();
    const QByteArray header = "[City Map]\r\n";
    // The map rows run from just after the header to the start of "[Ward0]"; the header and the
    // wards stay as they were.
    const qsizetype first = city.indexOf(header) + header.size();
    const qsizetype end = city.indexOf("[Ward0]");
    return city.replace(first, end - first, rows);
}

QByteArray RandomBytes(std::mt19937 &random, int size)
{
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(Below(random, 256));
    return bytes;
}

// Lines a user or a broken editor may leave in a data file: junk, numbers that do not fit,
// dice that fail, headers in the wrong place.
QByteArray RandomLine(std::mt19937 &random)
{
    static const std::array<QByteArray, 14> kLines = {"",           "99999",      "-5",
                                                      "32767",      "1d99",       "+1d6",
                                                      "3d10-40000", "0,1,\"\"",   "0,99999,\"X\"",
                                                      "[Goods]",    "[City Map]", "ZZZZZZZZZ",
                                                      "1,2,3,4,5",  "2.5"};
    // One time in three, a line of 0 to 39 random bytes, with each newline turned into a space so
    // it stays one line; otherwise one of the fixed lines.
    if (Below(random, 3) == 0)
        return RandomBytes(random, Below(random, 40)).replace('\n', ' ');
    return kLines[Below(random, kLines.size())];
}

} // namespace

MonkeyDataFiles::MonkeyDataFiles(const QString &folder, const QByteArray &bundled)
    : m_folder(folder), m_bundled(bundled)
{
}

QString MonkeyDataFiles::name(Variant variant)
{
    // The names are indexed by the enum's order and must keep to it and to kVariantCount.
    static const std::array<const char *, kVariantCount> kNames = {
        "good",           "bundled",        "no [Goods]",
        "no [Temple]",    "no [Condition]", "bad map letters",
        "short map rows", "few free lots",  "rolls past a table",
        "seven wards",    "no [WardNames]", "empty",
        "binary junk",    "mutated",        "missing",
        "a folder"};
    return QString::fromLatin1(kNames[static_cast<std::size_t>(variant)]);
}

std::optional<bool> MonkeyDataFiles::loads(Variant variant)
{
    switch (variant) {
    case Variant::Mutated:
        return std::nullopt;
    case Variant::SevenWards:
    case Variant::NoWardNames:
    case Variant::Empty:
    case Variant::BinaryJunk:
    case Variant::Missing:
    case Variant::Folder:
        return false;
    default:
        return true;
    }
}

QByteArray MonkeyDataFiles::bytesOf(Variant variant, std::mt19937 &random) const
{
    switch (variant) {
    case Variant::Good:
        return SmallCity();
    case Variant::Bundled:
        return m_bundled;
    case Variant::NoGoods:
        return SmallCity().replace("[Goods]", "[Gods]");
    case Variant::NoTemple:
        return SmallCity().replace("[Temple]", "[Temples]");
    case Variant::NoCondition:
        return SmallCity().replace("[Condition]", "[Conditions]");
    case Variant::BadMapLetters:
        // This one map row gets a 'Z' and a lowercase 'k' in place of two of its letters.
        return SmallCity().replace("KJKKKKKKJKAAKKKKJK", "KJKKKKKKJKAZkKKKJK");
    case Variant::ShortMapRows:
        // The 18-letter row is cut to 12 letters.
        return SmallCity().replace("KJKKNKKKJKKKKKKKJK", "KJKKNKKKJKKK");
    case Variant::FewFreeLots: {
        QByteArray rows;
        for (int row = 0; row < 9; ++row)
            rows += (row == 4 ? QByteArray("JJJJJKJJJKJJJJKJJJ") : QByteArray(18, 'J')) + "\r\n";
        return SmallCityWithMap(rows);
    }
    case Variant::RollsPastTable:
        // [Condition] rolls 1d9 instead of 1d1.
        return SmallCity().replace("[Condition]\r\n1d1", "[Condition]\r\n1d9");
    case Variant::SevenWards:
        // The ward count 2 and its two names become 7 and seven names.
        return SmallCity().replace("2\r\nHarbour\r\nHill\r\n",
                                   "7\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\n");
    case Variant::NoWardNames:
        return SmallCity().replace("[WardNames]", "[Wards]");
    case Variant::Empty:
        return {};
    case Variant::BinaryJunk:
        // At least one byte, so it never matches Empty.
        return RandomBytes(random, 1 + Below(random, 2000));
    case Variant::Mutated:
        return mutated(random);
    case Variant::Missing:
    // These have no bytes: prepare makes them without calling overwrite, and overwrite with them
    // writes an empty file.
    case Variant::Folder:
        break;
    }
    return {};
}

// One to three changes to a good file: a line replaced, dropped or doubled, or the file cut short.
QByteArray MonkeyDataFiles::mutated(std::mt19937 &random) const
{
    // Splitting on '\n' leaves each line's '\r' at its end, so a replacement line gets "\r" added
    // back.
    QList<QByteArray> lines = (Below(random, 2) == 0 ? SmallCity() : m_bundled).split('\n');
    const int changes = 1 + Below(random, 3);
    // A cut can leave no lines, which ends the changes early.
    for (int change = 0; change < changes && !lines.isEmpty(); ++change) {
        const qsizetype at = Below(random, lines.size());
        switch (Below(random, 4)) {
        case 0:
            lines[at] = RandomLine(random) + "\r";
            break;
        case 1:
            lines.removeAt(at);
            break;
        case 2:
            // Inserts a copy of the line at `at`, so the line is doubled.
            lines.insert(at, lines[at]);
            break;
        default:
            // Keeps the lines before `at`, then cuts the last kept one to 5 bytes; with `at` 0 the
            // file becomes one empty line.
            lines = lines.mid(0, at);
            lines.append(lines.isEmpty() ? QByteArray() : lines.takeLast().left(5));
            break;
        }
    }
    return lines.join('\n');
}

QString MonkeyDataFiles::prepare(Variant variant, std::mt19937 &random)
{
    // The file name carries the variant's enum number, so each variant reuses one path.
    const QString path =
        QDir(m_folder).filePath(QStringLiteral("variant%1.dat").arg(static_cast<int>(variant)));
    if (variant == Variant::Missing) {
        QFile::remove(path);
        return path;
    }
    if (variant == Variant::Folder) {
        // Any file at the path is removed first, so that mkpath can make the folder.
        QFile::remove(path);
        QDir(m_folder).mkpath(path);
        return path;
    }
    // Clears a folder at this path, if there is one, so that the file can be written there.
    QDir(path).removeRecursively();
    overwrite(path, variant, random);
    return path;
}

void MonkeyDataFiles::overwrite(const QString &path, Variant variant, std::mt19937 &random)
{
    QFile file(path);
    // Truncate drops the old contents; if the open fails, the call returns without writing
    // anything.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytesOf(variant, random));
}
