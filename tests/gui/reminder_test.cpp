// The reminder window, loaded as the program starts it, on real widgets.

#include <QAccessible>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

#include "about/frmAbout.h"
#include "fixture.h"
#include "forms/program.h"
#include "reminder/clock.h"
#include "reminder/frmMain.h"

using namespace std::chrono;

namespace {
// The date the reminder's clock reports in every test; start sets it before each program is built.
year_month_day fakeToday = year{1998} / July / day{3};
}

class ReminderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forms::Program> program;

    // Sets the date first, then builds a new program and loads and shows frmMain, so the window
    // reads the faked date while it loads.
    void start(year_month_day today)
    {
        fakeToday = today;
        program = std::make_unique<forms::Program>();
        program->load(frmMain);
        program->show(frmMain);
    }

private slots:
    // Runs once before all tests, so every test's today comes through fakeToday.
    void initTestCase()
    {
        reminder::today = [] { return fakeToday; };
    }

    void cleanup()
    {
        // Called by the framework after each test, and by hand between two starts in one test.
        program.reset();
        flushDeletes();
    }

    // The target is 3 July 1998 and the day itself counts: 5 November 1997 is 240 days before it,
    // shown as 241; 1 January 2000 is 547 days after, shown as -546.
    void showsTheDayCountForToday_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the day itself") << 1998 << 7 << 3 << "1";
        QTest::newRow("before") << 1997 << 11 << 5 << "241";
        QTest::newRow("after") << 2000 << 1 << 1 << "-546";
    }

    void showsTheDayCountForToday()
    {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(QString, shown);
        start(year{y} / month(unsigned(m)) / day(unsigned(d)));
        QCOMPARE(control<QLabel>("frmMain", "lblDaysLeft")->text(), shown);
        QCOMPARE(control<QLabel>("frmMain", "lblText")->text(), QString("Days Till Vorna"));
    }

    // The label's top-left is the stored left and top divided by 15, 207 by 16 pixels, for both
    // counts, and '-546' makes it more than three times as wide as '1', so a longer count widens
    // it to the right only.
    void longerCountGrowsToTheRightFromTheStoredLeft()
    {
        start(year{1998} / July / day{3});
        const QRect one = control<QLabel>("frmMain", "lblDaysLeft")->geometry();
        cleanup();
        start(year{2000} / January / day{1});
        const QRect longer = control<QLabel>("frmMain", "lblDaysLeft")->geometry();

        QCOMPARE(one.topLeft(), QPoint(3105 / 15, 240 / 15));
        QCOMPARE(longer.topLeft(), one.topLeft());
        QVERIFY(longer.width() > 3 * one.width());
    }

    // The outer frame's centre, not the client area's, must sit on the primary screen's centre,
    // while the size checked is the widget's own.
    void centredWhereNoFrameIsDrawn()
    {
        start(year{1998} / July / day{3});
        auto* window = topLevel("frmMain");
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window->frameGeometry().center(), screen.center());
        QCOMPARE(window->size(), QSize(446, 144));
    }

    void headingBlinksAndTheNumberStays()
    {
        start(year{1998} / July / day{3});
        auto* blink = topLevel("frmMain")->findChild<QTimer*>("tmrBlink");
        auto* heading = control<QLabel>("frmMain", "lblText");
        auto* number = control<QLabel>("frmMain", "lblDaysLeft");
        // The heading is drawn before the first tick; each tick then adds the heading and the
        // number as it leaves them. Four ticks give the nine entries: the heading off, on, off,
        // on, the number drawn each time.
        QVector<bool> seen{drawsAnything(heading)};
        connect(blink, &QTimer::timeout, this, [&] { seen << drawsAnything(heading) << drawsAnything(number); });
        blink->setInterval(10); // the toggling, not the waiting, is under test here

        QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 9, 10000);
        QCOMPARE(seen.mid(0, 9), QVector<bool>({true, false, true, true, true, false, true, true, true}));
    }

    // Told the count with its heading, and the heading kept in the tree while
    // it blinks, not drawn, as a screen reader reads it.
    void screenReadersHearTheCountWithItsHeadingThroughTheBlink()
    {
        start(year{1998} / July / day{3});
        auto* window = QAccessible::queryAccessibleInterface(topLevel("frmMain"));
        // The window's description joins the count and the heading with one space.
        QCOMPARE(window->text(QAccessible::Description), QStringLiteral("1 Days Till Vorna"));
        // Hidden as the blink hides it; the heading must still be visible to accessibility and
        // keep its name.
        program->window(frmMain).label("lblText").setVisible(false);
        auto* heading = QAccessible::queryAccessibleInterface(control<QLabel>("frmMain", "lblText"));
        QVERIFY(!heading->state().invisible);
        QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Days Till Vorna"));
    }

    void clickWhereTheHiddenHeadingStoodStillOpensAbout()
    {
        start(year{1998} / July / day{3});
        auto* heading = control<QLabel>("frmMain", "lblText");
        // Taken before hiding, since the click must land where the heading stood.
        const QPoint where = heading->geometry().center();
        program->window(frmMain).label("lblText").setVisible(false);
        QVERIFY(!drawsAnything(heading));

        clickAt(topLevel("frmMain"), where);

        QVERIFY(topLevel("frmAbout")->isVisible());
    }

    void theEndStopsTheBlinkingAndHidesEveryWindow()
    {
        start(year{1998} / July / day{3});
        auto* main = topLevel("frmMain");
        auto* blink = main->findChild<QTimer*>("tmrBlink");
        auto* end = main->findChild<QTimer*>("tmrEnd");
        int toggles = 0;
        connect(blink, &QTimer::timeout, this, [&] { ++toggles; });
        // With ticks every 5 ms and the end after 100 ms, the 100 ms wait after the end spans
        // twenty intervals in which a running blink would tick again.
        blink->setInterval(5);
        end->setInterval(100);
        // The About window is shown too, so the end must hide both windows.
        program->show(frmAbout);

        QTRY_VERIFY_WITH_TIMEOUT(program->ended(), 10000);
        const int togglesAtEnd = toggles;
        QTest::qWait(100);

        QCOMPARE(toggles, togglesAtEnd);
        QVERIFY(!main->isVisible());
        QVERIFY(!topLevel("frmAbout")->isVisible());
    }

    void closingTheReminderEndsTheProgram()
    {
        start(year{1998} / July / day{3});
        topLevel("frmMain")->close();
        // Checked with no wait: closing must end the program before close returns.
        QVERIFY(program->ended());
    }

    void screenReadersSeeTitleHeadingAndNumber()
    {
        start(year{1998} / July / day{3});
        auto* window = QAccessible::queryAccessibleInterface(topLevel("frmMain"));
        QCOMPARE(window->text(QAccessible::Name), QString("Vorna Reminder"));
        QStringList texts;
        for (int i = 0; i < window->childCount(); ++i)
            texts << window->child(i)->text(QAccessible::Name);
        QVERIFY2(texts.contains("Days Till Vorna") && texts.contains("1"), qPrintable(texts.join('|')));
    }
};

QTEST_MAIN(ReminderTest)
#include "reminder_test.moc"
