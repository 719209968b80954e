// The About window, opened from the reminder as a user would open it.

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "about/frmAbout.h"
#include "fixture.h"
#include "forms/program.h"
#include "reminder/frmMain.h"

// Each test starts from a fresh Program showing frmMain, and cleanup destroys it and then runs
// deferred deletes, so no window from one test is found by name in the next.
class AboutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forms::Program> program;

    // Looked up by object name on every call, so it is null before the window is built and after
    // it has been deleted; tests compare these pointers to tell a reused window from a rebuilt
    // one.
    QWidget* about() { return topLevel("frmAbout"); }

    // A click on a desktop first activates the window it lands on.
    void clickOn(const char* what)
    {
        auto* main = topLevel("frmMain");
        main->activateWindow();
        // Waiting for activation matters after an earlier click has brought About to the front:
        // otherwise this click would only activate frmMain.
        QVERIFY(QTest::qWaitForWindowActive(main));
        // "surface" clicks the window itself near its corner; any other word names a control on
        // frmMain, clicked through the window so the toolkit picks the widget under the pointer.
        if (QByteArray(what) == "surface")
            clickAt(main, QPoint(5, 5));
        else
            clickAt(control(("frmMain"), what), QPoint(3, 3));
    }

    void expectFocusOnBack()
    {
        QVERIFY(QTest::qWaitForWindowActive(about()));
        // Polled, because focus reaches the button only after the activation has been processed.
        QTRY_COMPARE(QApplication::focusWidget(), control("frmAbout", "cmdBack"));
    }

private slots:
    void init()
    {
        program = std::make_unique<forms::Program>();
        program->load(frmMain);
        program->show(frmMain);
        QVERIFY(QTest::qWaitForWindowExposed(topLevel("frmMain")));
    }

    void cleanup()
    {
        // Destroy the program before flushing, so any widgets it unloads with deleteLater are gone
        // too.
        program.reset();
        flushDeletes();
    }

    // Loaded, for the handlers, and hidden: built once a handler reaches
    // into it, it stays hidden until it is shown.
    void isLoadedHiddenAtStart()
    {
        QVERIFY(program->isLoaded(frmAbout));
        // Reaching into the window builds it, and building alone must not show it.
        program->window(frmAbout);
        QVERIFY(about());
        QVERIFY(!about()->isVisible());
    }

    void clickOnTheReminderShowsIt_data()
    {
        QTest::addColumn<QByteArray>("where");
        QTest::newRow("window surface") << QByteArray("surface");
        QTest::newRow("heading") << QByteArray("lblText");
        QTest::newRow("number") << QByteArray("lblDaysLeft");
    }

    void clickOnTheReminderShowsIt()
    {
        QFETCH(QByteArray, where);
        clickOn(where);
        QVERIFY(about());
        QVERIFY(about()->isVisible());
        expectFocusOnBack();
    }

    void secondClickOnlyBringsItToTheFront()
    {
        clickOn("lblDaysLeft");
        // A QPointer turns null if the window is deleted, so the later comparison cannot match a
        // new window at a reused address.
        QPointer<QWidget> shown = about();
        clickOn("lblText");
        QCOMPARE(about(), shown.data());
        QVERIFY(shown->isVisible());
        QCOMPARE(QApplication::activeWindow(), shown.data());
    }

    void backHidesItAndTheNextClickShowsTheSameWindow()
    {
        clickOn("lblDaysLeft");
        QPointer<QWidget> shown = about();
        QTest::mouseClick(control("frmAbout", "cmdBack"), Qt::LeftButton);
        // Deferred deletes run first, so a Back that unloaded the window would leave the pointer
        // null here.
        flushDeletes();
        QVERIFY(!shown.isNull());
        QVERIFY(!shown->isVisible());
        clickOn("surface");
        QCOMPARE(about(), shown.data());
        QVERIFY(shown->isVisible());
        expectFocusOnBack();
    }

    void closedItIsLoadedAfreshByTheNextClick()
    {
        clickOn("lblDaysLeft");
        QPointer<QWidget> first = about();
        first->close();
        flushDeletes();
        QVERIFY(first.isNull());
        QVERIFY(!program->isLoaded(frmAbout));
        // Closing the About window unloads it but does not end the program.
        QVERIFY(!program->ended());

        clickOn("lblDaysLeft");
        QVERIFY(about());
        QVERIFY(about()->isVisible());
        expectFocusOnBack();
    }

    void theNoteNeverKeepsTheFocus_data()
    {
        QTest::addColumn<bool>("byTab");
        QTest::newRow("tab") << true;
        QTest::newRow("click") << false;
    }

    void theNoteNeverKeepsTheFocus()
    {
        QFETCH(bool, byTab);
        clickOn("lblDaysLeft");
        expectFocusOnBack();
        auto* note = control<QPlainTextEdit>("frmAbout", "txtAbout");
        // Three rounds show focus goes back to Back every time, not only on the first.
        for (int i = 0; i < 3; ++i) {
            if (byTab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else
                QTest::mouseClick(note->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
            QCOMPARE(QApplication::focusWidget(), control("frmAbout", "cmdBack"));
        }
        // The clicks in the note also leave no text selected.
        QVERIFY(!note->textCursor().hasSelection());
    }

    void theNoteIsSixteenShortLinesAndScrolls()
    {
        // The text box is taken as the second control of the description.
        const auto& text = std::get<forms::TextBox>(frmAbout.description.controls[1]).text;
        const QStringList lines = QString::fromStdString(text).split("\r\n");
        // The text ends with a line break, so splitting gives 16 lines and a final empty piece:
        // 17.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.last(), QString());
        for (const auto& line : lines) {
            QVERIFY2(line.size() <= 44, qPrintable(line));
            QVERIFY2(!line.contains('\r') && !line.contains('\n'), qPrintable(line));
        }

        clickOn("lblDaysLeft");
        auto* note = control<QPlainTextEdit>("frmAbout", "txtAbout");
        QCOMPARE(note->document()->blockCount(), 17);
        QVERIFY(note->verticalScrollBar()->isVisible());
        // A maximum above zero means the lines are taller than the note's viewport.
        QVERIFY(note->verticalScrollBar()->maximum() > 0);
    }
};

QTEST_MAIN(AboutTest)
#include "about_test.moc"
