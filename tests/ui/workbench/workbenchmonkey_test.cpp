// A seeded random run of the workbench with real keys: edits anywhere, undo and redo, Try, saves,
// saves under new names and closes with changes answered every way. The window never crashes,
// and every file a save reports written holds the text saved (its line ends aside), nothing torn,
// no leftover beside it. ORVANE_MONKEY_SEED picks another run.

#include "tests/support/windowfixture.h"
#include "ui/workbench/dataeditor.h"
#include "ui/workbench/workbench.h"

#include <QAction>
#include <QDir>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>

namespace {

constexpr int kActions = 160;

// Pieces typed: the characters a data file is made of, and a few of its forms.
const QStringList kTyped = {
    QStringLiteral("x"),    QStringLiteral("\n"),      QStringLiteral("["),
    QStringLiteral("]"),    QStringLiteral("{"),       QStringLiteral("}"),
    QStringLiteral(","),    QStringLiteral("\""),      QStringLiteral("1d6"),
    QStringLiteral("0,1,"), QStringLiteral("{Owner}"), QStringLiteral("[Details]"),
    QStringLiteral("9")};

const QByteArray kCity = QByteArray(kSmallCity) + "[Details]\r\n(not read)\r\n1\r\n"
                                                  "Owner,*,[Owner]\r\n[Owner]\r\n1d1\r\n1\r\n"
                                                  "0,1,{[Goods]} seller\r\n";

// The editor's text as a save writes it, its line ends aside: a file that came with CR LF keeps
// them, a new one is written with LF.
QByteArray Saved(const ui::Workbench &workbench)
{
    return workbench.editor().toPlainText().toUtf8();
}

} // namespace

class WorkbenchMonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomUseNeverTearsASavedFile();
};

void WorkbenchMonkeyTest::randomUseNeverTearsASavedFile()
{
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    const quint32 seed = qEnvironmentVariableIsSet("ORVANE_MONKEY_SEED")
                             ? qEnvironmentVariable("ORVANE_MONKEY_SEED").toUInt()
                             : 20261214u;
    QRandomGenerator random(seed);
    qInfo("seed %u", seed);

    WindowFixture fixture;
    fixture.start();
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("town.dat"));
    {
        QFile file(first);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kCity) == kCity.size());
    }
    fixture.files.queuePath(first);
    fixture.form().mnuFile[1]->trigger();
    QAction *edit = fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetEditDataFile"));
    edit->trigger();
    auto *workbench = fixture.window->findChild<ui::Workbench *>(QStringLiteral("frmWorkbench"));
    QVERIFY(workbench);
    QPlainTextEdit &editor = workbench->editor();

    // What each save that reported success wrote, by path.
    QMap<QString, QByteArray> written;
    const auto keys = [&](const QKeySequence &sequence) {
        QApplication::setActiveWindow(workbench);
        editor.setFocus();
        QTest::keySequence(workbench, sequence);
    };
    const auto saveWith = [&](const QKeySequence &sequence) {
        const QByteArray text = Saved(*workbench);
        keys(sequence);
        // Unchanged at a path: the file there holds the text (a new file's save may be cancelled).
        if (!workbench->hasUnsavedChanges() && !workbench->path().isEmpty())
            written[workbench->path()] = text;
    };

    int saveAs = 0;
    for (int action = 0; action < kActions; ++action) {
        const QString trace = QStringLiteral("seed %1, action %2").arg(seed).arg(action);
        if (!workbench->isVisible()) {
            edit->trigger();
            QVERIFY2(workbench->isVisible(), qPrintable(trace));
        }
        QApplication::setActiveWindow(workbench);
        editor.setFocus();
        switch (random.bounded(12)) {
        case 0:
        case 1:
        case 2:
        case 3: { // typing somewhere
            QTextCursor cursor = editor.textCursor();
            cursor.setPosition(random.bounded(editor.document()->characterCount()));
            editor.setTextCursor(cursor);
            const QString &typed = kTyped[random.bounded(kTyped.size())];
            if (typed == u'\n')
                QTest::keyClick(&editor, Qt::Key_Return);
            else
                QTest::keyClicks(&editor, typed);
            break;
        }
        case 4: // deleting
            QTest::keyClick(&editor, random.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case 5:
            keys(QKeySequence(Qt::CTRL | Qt::Key_Z));
            break;
        case 6:
            keys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
            break;
        case 7:
            keys(QKeySequence(Qt::CTRL | Qt::Key_T));
            break;
        case 8:
            saveWith(QKeySequence(Qt::CTRL | Qt::Key_S));
            break;
        case 9:
            fixture.files.queuePath(folder.filePath(QStringLiteral("copy%1.dat").arg(++saveAs)));
            saveWith(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
            break;
        case 10: { // closing, the question answered any way
            const auto answer = static_cast<platform::UnsavedChanges>(random.bounded(3));
            const bool changed = workbench->hasUnsavedChanges();
            if (changed) // asked only then: an answer left over would answer a later question
                fixture.messages.queueAnswer(answer);
            const QByteArray text = Saved(*workbench);
            workbench->close();
            if (changed && answer == platform::UnsavedChanges::Save &&
                !workbench->hasUnsavedChanges() && !workbench->path().isEmpty())
                written[workbench->path()] = text;
            break;
        }
        case 11: // a pause long enough for the check
            QTest::qWait(ui::Workbench::kCheckPauseMs + 50);
            break;
        }
        QCoreApplication::processEvents();
        for (auto file = written.cbegin(); file != written.cend(); ++file) {
            QFile saved(file.key());
            QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(trace + u' ' + file.key()));
            const QByteArray got = saved.readAll().replace("\r\n", "\n");
            QVERIFY2(got == file.value(), qPrintable(trace + u' ' + file.key()));
        }
    }
    // Nothing but the data files: no half-written file left behind.
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
        QVERIFY2(name.endsWith(QStringLiteral(".dat")), qPrintable(name));
    fixture.messages.queueAnswer(platform::UnsavedChanges::Discard);
    workbench->close();
}

QTEST_MAIN(WorkbenchMonkeyTest)
#include "workbenchmonkey_test.moc"
