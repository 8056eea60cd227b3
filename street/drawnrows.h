#pragma once

#include "model.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace street {

class DetailTables;

// The rows of the detail tables that the buildings of a street hold, for each label: a detail
// passes over a row that other buildings drew for its label until every row its dice reach has
// been drawn as often, and then the table starts over.
class DrawnRows {
public:
    // Notes that a detail of `label` drew row `row` of table `header`.
    void add(const std::string &label, const std::string &header, std::size_t row);
    // Whether any row of `header` has been drawn for `label`.
    bool holds(const std::string &label, const std::string &header) const;
    // The rows of `header` a draw for `label` passes over, of those `reachable` says its dice
    // reach: the rows drawn more often than the least drawn of them. Nothing to pass over when
    // none has been drawn. It reads `reachable` and these rows: valid until either changes.
    std::function<bool(std::size_t row)> passOver(const std::string &label,
                                                  const std::string &header,
                                                  const std::vector<bool> &reachable) const;

private:
    std::map<std::pair<std::string, std::string>, std::vector<int>> m_counts;
};

// The rows that the details of `buildings` hold, each found from its text (RowOfDetailText) in
// the tables of the "[Details]" lines of its label that apply to the building; a building at
// `except` is left out. A text that fits no row, as one written by hand, holds none.
DrawnRows RowsHeld(DetailTables &tables, std::span<const BuildingRecord> buildings,
                   std::optional<std::size_t> except = std::nullopt);

} // namespace street
