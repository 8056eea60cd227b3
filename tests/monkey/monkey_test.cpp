/*
 * Drives the main window with a seeded WindowMonkey for a number of random actions, and fails at
 * the first problem it reports, listing the seed, the action index and the recent actions. Each
 * monkey call returns an empty string when all is well. The ways out of the program are tried
 * last. A second test generates a street after the shop count has dropped below the building whose
 * notes are open, and checks through WindowInvariants that this records no change, only the typed
 * notes, and one message when the data file is broken.
 */
#include "map/iconsheet.h"
#include "platform/profilestore.h"
#include "tests/support/mappointer.h"
#include "tests/support/readfile.h"
#include "tests/support/windowfixture.h"
#include "windowinvariants.h"
#include "windowmonkey.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// ORVANE_MONKEY_SEED and ORVANE_MONKEY_ACTIONS vary a run by hand; ORVANE_MONKEY_TRACE prints
// every action as it starts, for a run that crashes.
std::optional<std::uint32_t> EnvironmentNumber(const char *name)
{
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    // Gives nothing when the variable is unset or is not an unsigned number, so the built-in
    // values are used.
    return ok ? std::optional<std::uint32_t>(value) : std::nullopt;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomActionsKeepTheWindowConsistent_data();
    void randomActionsKeepTheWindowConsistent();
    void notesStoredBeyondTheStreetAreNoChangeOfAGeneration_data();
    void notesStoredBeyondTheStreetAreNoChangeOfAGeneration();
};

void MonkeyTest::randomActionsKeepTheWindowConsistent_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("actions");
    const std::optional<std::uint32_t> seed = EnvironmentNumber("ORVANE_MONKEY_SEED");
    const int actions = static_cast<int>(EnvironmentNumber("ORVANE_MONKEY_ACTIONS").value_or(1500));
    // An environment seed replaces both built-in rows, so one failing run can be repeated on its
    // own.
    if (seed) {
        QTest::newRow("seed from the environment") << *seed << actions;
        return;
    }
    // An odd seed installs the companion, an even one leaves it missing.
    QTest::newRow("companion installed") << std::uint32_t{20250611} << actions;
    QTest::newRow("no companion") << std::uint32_t{20250612} << actions;
}

void MonkeyTest::randomActionsKeepTheWindowConsistent()
{
    QFETCH(std::uint32_t, seed);
    QFETCH(int, actions);
    qInfo("monkey seed %u, %d actions", seed, actions);
    WindowFixture fixture(kSmallCity, seed);
    // The companion entry is written into the profile before start(), so it is already there when
    // the window starts.
    if (seed % 2 != 0)
        platform::ProfileStore(fixture.profilePath())
            .writeString("KarvoSoftware", "mervick", "/opt/mervick/mervick");
    fixture.start();
    QTemporaryDir work;
    QVERIFY2(QFile::exists(QStringLiteral(ORVANE_MONKEY_BUNDLED_DATA)), ORVANE_MONKEY_BUNDLED_DATA);
    const QByteArray bundled = ReadFile(QStringLiteral(ORVANE_MONKEY_BUNDLED_DATA));
    WindowMonkey monkey(fixture, seed, work.path(), bundled);
    const QString startUp = monkey.checkStartUp();
    QVERIFY2(startUp.isEmpty(), qPrintable(startUp));

    for (int index = 0; index < actions; ++index) {
        const QString problem = monkey.step();
        if (problem.isEmpty())
            continue;
        // The seed and the index printed here are what ORVANE_MONKEY_SEED and
        // ORVANE_MONKEY_ACTIONS take to replay the run up to this action.
        QString report = QStringLiteral("seed %1, action %2: %3\nthe last actions, oldest first:")
                             .arg(seed)
                             .arg(index)
                             .arg(problem);
        for (const QString &action : monkey.recentActions())
            report += QStringLiteral("\n  ") + action;
        QFAIL(qPrintable(report));
    }

    // The ways out are left for the end.
    const QString exit = monkey.exitProgram();
    // The two strings passed together fill %2 and %3.
    QVERIFY2(exit.isEmpty(), qPrintable(QStringLiteral("seed %1: %2 after %3")
                                            .arg(seed)
                                            .arg(exit, monkey.recentActions().back())));
}

void MonkeyTest::notesStoredBeyondTheStreetAreNoChangeOfAGeneration_data()
{
    QTest::addColumn<bool>("failing");
    QTest::newRow("a generation that ends well") << false;
    QTest::newRow("a generation that reports") << true;
}

// Regression: a generation first stores the notes being written, also those of a building the
// count box has since left beyond the street, and the checks took that for the generation
// changing a record beyond the street.
void MonkeyTest::notesStoredBeyondTheStreetAreNoChangeOfAGeneration()
{
    QFETCH(bool, failing);
    WindowFixture fixture;
    fixture.start();
    const IconSheet icons;
    WindowInvariants invariants(fixture, icons);
    // The street shown at start-up becomes the one the later checks compare against.
    QCOMPARE(invariants.adoptStartUpStreet(), QString());

    // The notes of the street's last building are being written when the count drops to 3.
    const ui::MainWindowForm &form = fixture.form();
    // Hovering first, then clicking, selects building 6 on the map, so its notes are the ones
    // typed into below.
    const QPoint last = CellCentre(fixture.street().buildings()[6]);
    Hover(form.picStreetMap, last);
    QTest::mouseClick(form.picStreetMap, Qt::LeftButton, {}, last);
    QTest::keyClicks(form.txtNotes, QStringLiteral(" owes rent"));
    // Select-all and then "3" replace the whole shop count, which leaves building 6 beyond the
    // street.
    QTest::keyClick(form.txtShops, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.txtShops, QStringLiteral("3"));
    QVERIFY(fixture.window->buildingDetails().isEditing());
    // With "[Condition]" renamed, the generation fails and sends one message, as for
    // MonkeyDataFiles' NoCondition.
    if (failing)
        fixture.writeFile(QStringLiteral("city.dat"),
                          QByteArray(kSmallCity).replace("[Condition]", "[Conditions]"));

    // The only change expected of building 6 is the notes as typed.
    street::BuildingRecord expected = fixture.street().buildings()[6];
    expected.Notes = form.txtNotes->toPlainText().toStdString();
    invariants.beforeAction();
    QTest::mouseClick(form.cmdGenerate, Qt::LeftButton);
    ActionFacts facts;
    // This tells the invariants that this action was one generation.
    facts.generations = 1;
    QCOMPARE(invariants.afterAction(facts), QString());
    QCOMPARE(invariants.newMessages(), failing ? 1 : 0);
    QVERIFY(fixture.street().buildings()[6] == expected);
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
