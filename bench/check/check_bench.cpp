// A re-check of the bundled data file after one edit (its bytes held in memory, one row's text
// changed: the findings and the odds of every table) beside the generation of one 30-building
// street from the same file, in turns in the same run: recheck_ratio is the processor time of the
// first (CheckAndOdds) over that of the second, and must stay at most 1, so that checking as the
// user types never costs more than a draw (0.39 when last measured, 0.61 before the forms and
// sections were read once). apart_ratio is the same for CheckDataText and OddsOfText called
// apart, each reading the sections for itself.
#include "bench/benchstreet.h"
#include "check/checkandodds.h"
#include "street/datafilereader.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

using bench::BenchStreet;
using bench::ThreadTime;

// The bundled file with the text of the first row of "[Condition]" replaced by `text`.
class EditedFile {
public:
    EditedFile() : m_bytes(street::DataFileReader::ReadAll(ORVANE_BUNDLED_DATA))
    {
        const std::size_t header = m_bytes.find("[Condition]\r\n");
        const std::size_t row = m_bytes.find("\r\n0,", header) + 2;
        m_textStart = m_bytes.find(',', m_bytes.find(',', row) + 1) + 1;
        m_textEnd = m_bytes.find("\r\n", m_textStart);
    }
    const std::string &edit(const std::string &text)
    {
        m_bytes.replace(m_textStart, m_textEnd - m_textStart, text);
        m_textEnd = m_textStart + text.size();
        return m_bytes;
    }

private:
    std::string m_bytes;
    std::size_t m_textStart = 0;
    std::size_t m_textEnd = 0;
};

void RecheckAfterOneEdit(benchmark::State &state)
{
    EditedFile file;
    BenchStreet drawn(ORVANE_BUNDLED_DATA);

    std::uint32_t streetNumber = 2024;
    std::chrono::nanoseconds recheck{};
    std::chrono::nanoseconds apart{};
    std::chrono::nanoseconds street{};
    std::size_t findings = 0;
    std::size_t sections = 0;
    for (auto _ : state) {
        const std::string &bytes =
            file.edit("The roof sags and was mended " + std::to_string(streetNumber) + " times.");
        auto start = ThreadTime();
        const street::check::TextCheck check =
            street::check::CheckAndOdds(street::DataText(bytes, ORVANE_BUNDLED_DATA));
        recheck += ThreadTime() - start;
        findings += check.findings.size();
        sections += check.odds.size();
        start = ThreadTime();
        findings += street::check::CheckDataText(bytes, ORVANE_BUNDLED_DATA).size();
        sections += street::check::OddsOfText(bytes, ORVANE_BUNDLED_DATA).size();
        apart += ThreadTime() - start;
        street += drawn.generate(streetNumber);
        ++streetNumber;
    }
    if (findings != 0)
        state.SkipWithError("the edited bundled file has findings");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["recheck_ratio"] =
        static_cast<double>(recheck.count()) / static_cast<double>(street.count());
    state.counters["apart_ratio"] =
        static_cast<double>(apart.count()) / static_cast<double>(street.count());
    state.counters["recheck_ms"] =
        std::chrono::duration<double, std::milli>(recheck).count() / iterations;
    state.counters["street_ms"] =
        std::chrono::duration<double, std::milli>(street).count() / iterations;
    state.counters["odds_sections"] = static_cast<double>(sections) / iterations / 2;
}

BENCHMARK(RecheckAfterOneEdit)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
