#pragma once

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <string_view>

namespace output {

// The version of the tabletop whose data schemas the documents follow, as its documents' `_stats`
// name it: a document of this version is taken as it is, with nothing migrated.
inline constexpr auto kFoundryCoreVersion = "13.345";

// Where the documents of one export take their ids from: the export's name and the street's
// number. The same street exported again under the same name gives every document the same id,
// so importing it again replaces the documents instead of adding copies.
class FoundryIds {
public:
    FoundryIds(const QString &name, std::uint32_t streetNumber);

    // 16 letters and digits, as the tabletop's ids are, for the document playing `role`.
    QString of(std::string_view role) const;

    QString adventure() const { return of("adventure"); }
    QString scene() const { return of("scene"); }
    QString journal() const { return of("journal"); }
    // The journal's page of building `number` (from 1); 0 is the key.
    QString page(int number) const;

private:
    QByteArray m_seed;
};

// The `_stats` every primary and embedded document carries: the schema's version and no times,
// user or source, so the same street gives the same bytes.
QJsonObject FoundryStats();

} // namespace output
