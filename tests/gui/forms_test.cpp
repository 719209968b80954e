// The window adapter, driven through a small window of the test's own.

#include <QFontDatabase>
#include <QPointer>
#include <QResource>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <fontconfig/fontconfig.h>
#include <memory>
#include <utility>

#include "fixture.h"
#include "forms/program.h"
#include "forms/qt/faces.h"

using namespace forms;

namespace {

int loads = 0;
int ticks = 0;
QStringList clicks;

const FormDescription probeDescription{
    .name = "frmProbe",
    .caption = "Probe",
    .backColor = 0x0000FF00,
    .borderStyle = BorderStyle::FixedDialog,
    .client{.left = 0, .top = 0, .width = 3000, .height = 3000},
    .controls{
        forms::Timer{.name = "tmrTick", .interval = 10},
        forms::Label{
            .name = "lblWord",
            .caption = "word",
            .rect{.left = 300, .top = 300, .width = 100, .height = 100},
            .autoSize = true,
            .backStyle = BackStyle::Transparent,
        },
    },
};

Form probe{
    .description = probeDescription,
    .handlers{
        {"Form_Load", [](Program&) { ++loads; }},
        {"Form_Click", [](Program&) { clicks << "Form_Click"; }},
        {"lblWord_Click", [](Program&) { clicks << "lblWord_Click"; }},
    },
};

const Form ticking{
    .description = probeDescription,
    .handlers{
        {"tmrTick_Timer",
         [](Program& program) {
             if (++ticks == 3)
                 program.end();
         }},
        {"lblWord_Click", [](Program&) { clicks << "lblWord_Click"; }},
    },
};

// A window of the test's own above the probe.
const Form other{
    .description{
        .name = "frmOther",
        .caption = "Other",
        .client{.left = 0, .top = 0, .width = 3000, .height = 3000},
    },
};

// One control of every kind, and a handler for each event a kind has: the
// events of the form model, Load, Unload and Click of the window, Click of
// a label and a button, Timer of a timer, GotFocus of a text box, none of
// an image.
const char* const everyEvent[] = {
    "Form_Load", "Form_Unload", "Form_Click", "lblEvery_Click", "tmrEvery_Timer", "cmdEvery_Click", "txtEvery_GotFocus",
};
QStringList fired;

template <std::size_t... I>
std::vector<std::pair<std::string, Handler>> recordingHandlers(std::index_sequence<I...>)
{
    return {{everyEvent[I], [](Program&) {
                 if (!fired.contains(everyEvent[I]))
                     fired << everyEvent[I];
             }}...};
}

const Form everyKind{
    .description{
        .name = "frmEvery",
        .caption = "Every kind",
        .client{.left = 0, .top = 0, .width = 4500, .height = 4500},
        .controls{
            forms::Timer{.name = "tmrEvery", .interval = 10},
            forms::Label{.name = "lblEvery", .caption = "label", .rect{.left = 150, .top = 150, .width = 900, .height = 300}},
            CommandButton{.name = "cmdEvery", .caption = "button", .rect{.left = 150, .top = 750, .width = 1200, .height = 450}, .tabIndex = 0},
            TextBox{.name = "txtEvery", .text = "text", .rect{.left = 150, .top = 1500, .width = 1500, .height = 900}, .tabIndex = 1},
            Image{.name = "imgEvery", .rect{.left = 2250, .top = 150, .width = 900, .height = 900}},
        },
    },
    .handlers = recordingHandlers(std::make_index_sequence<std::size(everyEvent)>()),
};

} // namespace

class FormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;

private slots:
    void init()
    {
        loads = ticks = 0;
        clicks.clear();
        program = std::make_unique<Program>();
    }

    void cleanup()
    {
        program.reset();
        flushDeletes();
    }

    void handlerNameMatchingNoControlAndEventStopsTheLoad_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("no such control") << "lblMissing_Click";
        QTest::newRow("event of another kind") << "tmrTick_Click";
        QTest::newRow("no such form event") << "Form_Resize";
        QTest::newRow("no event at all") << "lblWord";
    }

    void handlerNameMatchingNoControlAndEventStopsTheLoad()
    {
        QFETCH(QString, handler);
        static std::string name;
        name = handler.toStdString();
        const Form misnamed{.description = probeDescription, .handlers{{name, [](Program&) { ++loads; }}}};
        QVERIFY_THROWS_EXCEPTION(ToolkitError, program->load(misnamed));
        QVERIFY(!program->isLoaded(misnamed));
        flushDeletes();
        QVERIFY(!topLevel("frmProbe"));
        QCOMPARE(loads, 0);
    }

    void hiddenLabelLetsTheClickReachTheWindow()
    {
        program->show(probe);
        auto* window = topLevel("frmProbe");
        const QPoint where = control(("frmProbe"), "lblWord")->geometry().center();

        clickAt(window, where);
        program->window(probe).label("lblWord").setVisible(false);
        clickAt(window, where);

        QCOMPARE(clicks, QStringList({"lblWord_Click", "Form_Click"}));
    }

    void autoSizedLabelGrowsToTheRightOfItsStoredLeft()
    {
        program->load(probe);
        auto* label = control<QLabel>("frmProbe", "lblWord");
        const QRect before = label->geometry();

        program->window(probe).label("lblWord").setCaption("a much longer caption");

        QCOMPARE(label->geometry().topLeft(), before.topLeft());
        QCOMPARE(label->geometry().topLeft(), QPoint(20, 20));
        QVERIFY(label->width() > before.width());
        QCOMPARE(label->size(), label->sizeHint());
    }

    void showingAVisibleWindowOnlyRaisesIt()
    {
        program->show(probe);
        QPointer<QWidget> first = topLevel("frmProbe");
        program->show(other);
        QTRY_COMPARE(QApplication::activeWindow(), topLevel("frmOther"));

        program->show(probe);

        QTRY_COMPARE(QApplication::activeWindow(), first.data());
        QCOMPARE(loads, 1);
        QCOMPARE(topLevel("frmProbe"), first.data());
        QVERIFY(topLevel("frmOther")->isVisible());
    }

    // Every event the form model gives a kind of control reaches the
    // handler of that name, through the real widgets; a handler for any
    // other is refused as the window loads.
    void everyEventOfEveryKindReachesItsHandler()
    {
        fired.clear();
        program->show(everyKind);
        auto* window = topLevel("frmEvery");
        QVERIFY(QTest::qWaitForWindowActive(window));

        // The picture first: it has no event of its own, and a click on it
        // is the window's.
        clickAt(control("frmEvery", "imgEvery"), {5, 5});
        QVERIFY(fired.contains("Form_Click"));
        clickAt(window, {280, 10});
        clickAt(control("frmEvery", "lblEvery"), {5, 5});
        clickAt(control("frmEvery", "cmdEvery"), {5, 5});
        clickAt(control("frmEvery", "txtEvery"), {5, 5});
        QTRY_VERIFY(fired.contains("tmrEvery_Timer"));
        window->close();

        QStringList expected;
        for (const char* name : everyEvent)
            expected << name;
        expected.sort();
        fired.sort();
        QCOMPARE(fired, expected);
    }

    // A window closed by the user goes with its timers, at once: its widgets
    // are deleted only later, and no handler may run for a window that is
    // no longer loaded.
    void closedWindowsTimersStop()
    {
        program->show(probe);
        QPointer<QTimer> timer = control<QTimer>("frmProbe", "tmrTick");
        QVERIFY(timer && timer->isActive());

        topLevel("frmProbe")->close();

        QVERIFY(timer && !timer->isActive());
    }

    void closedWindowIsLoadedAgainByTheNextShow()
    {
        program->show(probe);
        QPointer<QWidget> first = topLevel("frmProbe");
        first->close();
        flushDeletes();
        QVERIFY(first.isNull());
        QVERIFY(!program->isLoaded(probe));

        program->show(probe);
        QCOMPARE(loads, 2);
        QVERIFY(topLevel("frmProbe")->isVisible());
    }

    void endStopsEveryFurtherHandler()
    {
        program->show(ticking);
        auto* window = topLevel("frmProbe");
        QTRY_VERIFY_WITH_TIMEOUT(program->ended(), 10000);
        QVERIFY(!window->isVisible());

        clickAt(window, control("frmProbe", "lblWord")->geometry().center());
        QTest::qWait(100);
        QCOMPARE(ticks, 3);
        QVERIFY(clicks.isEmpty());
    }

    // The program's own faces are read where they lie in it, which takes
    // them stored uncompressed; each is a whole face of its family.
    void ownFacesAreStoredAsTheyAreRead_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("family");
        QTest::newRow("serif") << ":/fonts/LiberationSerif-Regular.ttf" << "Liberation Serif";
        QTest::newRow("mono") << ":/fonts/LiberationMono-Regular.ttf" << "Liberation Mono";
        QTest::newRow("sans") << ":/fonts/LiberationSans-Regular.ttf" << "Liberation Sans";
    }

    void ownFacesAreStoredAsTheyAreRead()
    {
        QFETCH(QString, resource);
        QFETCH(QString, family);
        QCOMPARE(QResource(resource).compressionAlgorithm(), QResource::NoCompression);
        const int id = QFontDatabase::addApplicationFontFromData(ownFace(resource.toLatin1().constData()));
        QVERIFY(id != -1);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{family});
    }

    // Whatever the machine's fontconfig configuration, even one that does
    // not parse, the toolkit is left to list none of the machine's faces.
    void machineFacesAreNeverListed_data()
    {
        QTest::addColumn<QByteArray>("configuration");
        QTest::newRow("the machine's") << QByteArray();
        QTest::newRow("one that does not parse") << QByteArray("<fontconfig><dir>/usr/share/fonts</dir><broken");
    }

    void machineFacesAreNeverListed()
    {
        QFETCH(QByteArray, configuration);
        FcConfig* everyFace = FcInitLoadConfigAndFonts();
        QVERIFY(FcConfigSetCurrent(everyFace));
        FcConfigDestroy(everyFace);
        QVERIFY(FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem)->nfont > 0);
        QTemporaryFile file;
        if (!configuration.isEmpty()) {
            QVERIFY(file.open());
            file.write(configuration);
            file.close();
            qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
        }

        chooseFaces();
        qunsetenv("FONTCONFIG_FILE");

        const FcFontSet* listed = FcConfigGetFonts(FcConfigGetCurrent(), FcSetSystem);
        QCOMPARE(listed ? listed->nfont : 0, 0);
    }
};

QTEST_MAIN(FormsTest)
#include "forms_test.moc"
