#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <random>

// The street data files the monkey loads: good ones, ones whose load fails, ones that load but
// whose generations fail, and random mutations of good ones. Each file is written afresh into
// `folder` just before it is chosen, so an earlier edit of it on disk never lingers.
class MonkeyDataFiles {
public:
    enum class Variant {
        Good,           // the window tests' small town
        Bundled,        // a copy of the bundled data file: six wards, full tables
        NoGoods,        // loads; shops and warehouses fail in BuildMap
        NoTemple,       // loads; temples fail in BuildMap
        NoCondition,    // loads; every generation fails before BuildMap
        BadMapLetters,  // loads; BuildMap fails while decoding the map
        ShortMapRows,   // loads; the blanks that pad the rows fail in BuildMap
        FewFreeLots,    // loads; placement runs out of free lots
        RollsPastTable, // loads; condition rolls beyond the table are reported and left empty
        SevenWards,     // the load fails at the seventh name
        NoWardNames,    // the load fails at once
        Empty,          // the load fails at once
        BinaryJunk,     // the load fails at once
        Mutated,        // a good file with a few random lines changed: anything may happen
        Missing,        // no such file
        Folder,         // a folder, not a file
    };
    static constexpr int kVariantCount = static_cast<int>(Variant::Folder) + 1;

    MonkeyDataFiles(const QString &folder, const QByteArray &bundled);

    // Writes the variant (a new mutation each time for Mutated) and gives its path.
    QString prepare(Variant variant, std::mt19937 &random);
    // Overwrites the file at `path` with the bytes of another variant, as a user editing it.
    void overwrite(const QString &path, Variant variant, std::mt19937 &random);

    // Whether a load of the variant succeeds; nothing for Mutated, where it depends.
    static std::optional<bool> loads(Variant variant);
    static QString name(Variant variant);

private:
    QByteArray bytesOf(Variant variant, std::mt19937 &random) const;
    QByteArray mutated(std::mt19937 &random) const;

    QString m_folder;
    QByteArray m_bundled;
};
