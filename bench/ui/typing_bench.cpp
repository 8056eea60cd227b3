// Typing into the workbench's editor on a row of 200,000 characters full of "{…}" forms beside
// the same typing on a row of 100, in turns in the same run, offscreen: ten keys, each coloured
// and laid out as on the screen, then the colours of the check that follows a pause. long_ratio
// is the processor time of the keys on the long row over that on the short one, for a row 2000
// times as long: 59 when last measured (660 ms for ten keys), 1109 (12.1 s) when each form
// decoded the line again and every form of the row was coloured; what is left is the line's
// layout. long_check_ms, the colours of a check, was 1087 ms when a check coloured every line.
#include "bench/benchstreet.h"
#include "check/textcheck.h"
#include "ui/workbench/dataeditor.h"
#include "ui/workbench/datahighlighter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using bench::ThreadTime;

constexpr int kKeys = 10;

// A data file whose detail table has one row of about `characters` characters.
QString FileWithRow(int characters)
{
    QString row = QStringLiteral("0,1,");
    while (row.size() < characters)
        row += QStringLiteral("a {1d6} b\u00e9 {Owner} ");
    return QStringLiteral("[Details]\n(not read)\n1\nOwner,*,[Owner]\n[Owner]\n1d1\n1\n") + row +
           QStringLiteral("\n");
}

class TypedEditor {
public:
    explicit TypedEditor(int characters) : m_highlighter(m_editor.document())
    {
        m_editor.setPlainText(FileWithRow(characters));
        m_editor.resize(900, 600);
        m_editor.show();
        m_highlighter.setReading(check());
        QCoreApplication::processEvents();
    }

    // Ten keys at the end of the row, each shown, then the check's colours: the time of each.
    std::pair<std::chrono::nanoseconds, std::chrono::nanoseconds> type()
    {
        QTextCursor cursor(m_editor.document()->findBlockByNumber(7));
        cursor.movePosition(QTextCursor::EndOfBlock);
        m_editor.setTextCursor(cursor);
        auto start = ThreadTime();
        for (int key = 0; key < kKeys; ++key) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QCoreApplication::sendEvent(&m_editor, &press);
            QCoreApplication::processEvents();
        }
        const auto keys = ThreadTime() - start;
        std::map<int, street::check::LineReading> lines = check(); // off the window's thread
        start = ThreadTime();
        m_highlighter.setReading(std::move(lines));
        QCoreApplication::processEvents();
        return {keys, ThreadTime() - start};
    }

private:
    std::map<int, street::check::LineReading> check() const
    {
        return street::check::CheckText(m_editor.toPlainText().toStdString(), "bench.dat").lines;
    }

    ui::DataEditor m_editor;
    ui::DataHighlighter m_highlighter;
};

void TypingInALongRow(benchmark::State &state)
{
    TypedEditor longRow(200'000);
    TypedEditor shortRow(100);
    std::chrono::nanoseconds longKeys{}, shortKeys{}, longColours{}, shortColours{};
    for (auto _ : state) {
        const auto [keys, colours] = longRow.type();
        longKeys += keys;
        longColours += colours;
        const auto [fewKeys, fewColours] = shortRow.type();
        shortKeys += fewKeys;
        shortColours += fewColours;
    }
    const double iterations = static_cast<double>(state.iterations());
    const auto ms = [&](std::chrono::nanoseconds time) {
        return std::chrono::duration<double, std::milli>(time).count() / iterations;
    };
    state.counters["long_keys_ms"] = ms(longKeys);
    state.counters["short_keys_ms"] = ms(shortKeys);
    state.counters["long_check_ms"] = ms(longColours);
    state.counters["long_ratio"] =
        static_cast<double>(longKeys.count()) / static_cast<double>(shortKeys.count());
}
BENCHMARK(TypingInALongRow)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
