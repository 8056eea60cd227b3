#include "streetseries.h"

#include "output/pendingfile.h"
#include "reportlog.h"
#include "street/failure.h"
#include "street/random.h"
#include "street/reports.h"
#include "street/streetnumbers.h"
#include "streetoutput.h"
#include "streetrun.h"
#include "uvttoutput.h"

#include <QRegularExpression>
#include <cstdio>
#include <optional>

namespace {

// The output pattern with its %d or %0Nd replaced by the street's index.
QString IndexedPath(const QString &pattern, int index)
{
    static const QRegularExpression field(QStringLiteral("%(0([1-9]))?d"));
    const QRegularExpressionMatch match = field.match(pattern);
    const int width = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    return QString(pattern).replace(match.capturedStart(), match.capturedLength(),
                                    QStringLiteral("%1").arg(index, width, 10, QLatin1Char('0')));
}

// Where the streets go: standard output, one file replaced in one step at the end, or (csv) a
// file a street.
class SeriesSink {
public:
    explicit SeriesSink(const ToolOptions &options) : m_options(options)
    {
        if (options.format != StreetFormat::Csv && !options.outputFile.isEmpty())
            m_file.emplace(options.outputFile);
    }

    void write(int index, const std::string &bytes)
    {
        if (m_options.format == StreetFormat::Csv)
            output::SaveBytes(IndexedPath(m_options.outputFile, index), bytes);
        else if (m_file)
            m_file->write(bytes);
        else if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
            throw StandardOutputFailure{};
    }

    void finish()
    {
        if (m_file)
            m_file->commit();
        else if (std::fflush(stdout) != 0)
            throw StandardOutputFailure{};
    }

    struct StandardOutputFailure {};

private:
    const ToolOptions &m_options;
    std::optional<output::PendingFile> m_file;
};

// The street's own Universal VTT map, replaced in one step; a failure is reported and the series
// goes on to end at this street.
void SaveUvttFile(const QString &file, const ToolOptions &options, StreetRun &run,
                  StreetPictures &pictures, ReportLog &reports)
{
    std::vector<output::FileBytes> files;
    if (!AddUvttFile(file, options, run, pictures, reports, files))
        return;
    try {
        output::SaveFilesTogether(files);
    } catch (const street::Failure &failure) {
        reports.showErrorReport(street::SaveErrorReport(failure.description()));
    }
}

} // namespace

int RunStreetSeries(const ToolOptions &options, StreetPictures *pictures)
{
    ReportLog reports;
    street::StreetNumbers numbers(options.seed ? *options.seed : street::SeedRandomFromClock());
    try {
        SeriesSink sink(options);
        StreetRun run(
            RunSettingsOf(options, CountBoxText(options.countText.toStdString()), numbers.next()),
            reports);
        bool reported = false;
        for (int index = 0; index < options.streets && !reported; ++index) {
            if (index == 0)
                run.run();
            else
                run.runAgain(numbers.next());
            std::string bytes;
            const auto append = [&](std::string_view piece) { bytes += piece; };
            bool made = true;
            if (options.format == StreetFormat::Json)
                WriteStreetJsonLine(run, reports.texts(), append);
            else
                made = WriteStreetOutput(run, options.format, reports.texts(), reports, append);
            if (made)
                sink.write(index, bytes);
            if (!options.uvttFile.isEmpty())
                SaveUvttFile(IndexedPath(options.uvttFile, index), options, run, *pictures,
                             reports);
            reported = !reports.isEmpty();
            reports.clear();
        }
        sink.finish();
        return reported ? 1 : 0;
    } catch (const street::Failure &failure) {
        reports.showErrorReport(street::SaveErrorReport(failure.description()));
    } catch (const SeriesSink::StandardOutputFailure &) {
        std::fputs("orvane-street: cannot write to standard output\n", stderr);
    }
    return 1;
}
