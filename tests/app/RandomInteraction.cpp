// A clumsy and hostile user on the real main window, headless: a seeded run
// of mixed clicks, keys, wheel turns, typed and pasted texts, canvas presses,
// quick clicks, drags and releases lost to dialogs and menus. After every
// action the shared state, the controls and the read-outs must agree.
//
//   random_interaction [--seed N] [--actions N]
//
// Prints the seed, the number of actions and the time taken; on the first
// broken rule prints the action and the ones before it and ends with exit code 1.
#include "ActiveWindow.h"
#include "ClickIndicator.h"
#include "ContextMenuKey.h"
#include "DialogAnswer.h"
#include "ErrorReportWatch.h"
#include "GlobalsState.h"
#include "HeadlessQt.h"
#include "MouseMove.h"
#include "ReadOuts.h"

#include "Application.h"
#include "ErrorReport.h"
#include "EventReading.h"
#include "Globals.h"
#include "NumberText.h"
#include "Startup.h"
#include "Window1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {
using namespace Globals;

// What an action may change of the speed, by the rules of the speed controls.
enum class Touches { Nothing, SpeedSlider, SpeedText, Frame, Other };

// Thrown by require, by the actions and by run; run catches it and prints the rule together with
// the log of recent actions.
struct Failure {
    std::string what;
};

class RandomUser {
public:
    // The seeded generator draws every choice, so the same seed replays the same sequence of
    // actions.
    RandomUser(std::uint64_t seed, Ref<Window1> window) : random_(seed), window_(std::move(window))
    {
        canvas_ = &window_->Canvas1()->widget();
    }

    // One action, drawn by its weight and described in the log; answers what it touched.
    Touches act()
    {
        using Action = Touches (RandomUser::*)();
        // The weights add up to 101. pageSetup is drawn about once in 101 actions, and speedSlider
        // about ten times as often.
        static constexpr struct {
            int weight;
            Action action;
        } actions[] = {
            {7, &RandomUser::clickRadio},     {4, &RandomUser::radioKey},      {10, &RandomUser::speedSlider},
            {6, &RandomUser::unitSlider},     {7, &RandomUser::timeSlider},    {4, &RandomUser::objectSlider},
            {8, &RandomUser::typeText},       {5, &RandomUser::pasteText},     {4, &RandomUser::deleteText},
            {5, &RandomUser::backOrAhead},    {4, &RandomUser::checkBox},      {7, &RandomUser::slowClick},
            {7, &RandomUser::quickClick},     {6, &RandomUser::dragOrigin},    {5, &RandomUser::dragMarked},
            {6, &RandomUser::hover},          {3, &RandomUser::pressAndLoseTheRelease},
            {2, &RandomUser::pressAndOpenAMenu},
            {1, &RandomUser::pageSetup},
        };
        int total = 0;
        for (const auto& a : actions)
            total += a.weight;
        // Subtracts weights until the draw falls below one. For example, 12 passes clickRadio (7)
        // leaving 5, passes radioKey (4) leaving 1, and lands on speedSlider.
        int drawn = pick(total);
        for (const auto& a : actions) {
            if (drawn < a.weight)
                return (this->*a.action)();
            drawn -= a.weight;
        }
        return Touches::Nothing;
    }

    // The last 30 notes, oldest first, printed when a rule breaks.
    std::deque<std::string> log;
    // A press that marked an event during the last action, and where.
    bool marked = false;
    QPoint markedAt;

private:
    // Uniform in [0, n - 1], so n must be at least 1. between() draws from the closed range [low,
    // high].
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    template <class T>
    T anyOf(std::initializer_list<T> items)
    {
        return *(items.begin() + pick(int(items.size())));
    }

    // Keeps at most 30 entries, dropping the oldest.
    void note(std::string text)
    {
        log.push_back(std::move(text));
        if (log.size() > 30)
            log.pop_front();
    }

    Touches clickRadio()
    {
        const bool red = pick(2);
        note(red ? "click red" : "click black");
        auto button = red ? window_->RadioButton2() : window_->RadioButton1();
        // Classed as Frame, so check() compares the frame before and after.
        clickIndicator(button->widget());
        return Touches::Frame;
    }

    Touches radioKey()
    {
        const Qt::Key key = anyOf({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
        auto button = pick(2) ? window_->RadioButton2() : window_->RadioButton1();
        note("arrow key " + std::to_string(int(key)) + " on " + button->Name());
        // Arrow keys move among radio buttons only from the focused one, in the active window.
        if (!showActive(*window_))
            throw Failure{"the main window does not become active again"};
        button->widget().setFocus();
        QTest::keyClick(&button->widget(), key);
        return Touches::Frame;
    }

    // Only the speed slider is classed SpeedSlider. The others are Other, so check() requires
    // every speed control to stay as it was.
    Touches speedSlider() { return slider(window_->SpeedSlider(), Touches::SpeedSlider); }
    Touches unitSlider() { return slider(window_->UnitSlider(), Touches::Other); }
    Touches timeSlider() { return slider(window_->TimeSlider(), Touches::Other); }
    Touches objectSlider()
    {
        return slider(anyOf({window_->BlackPosSlider(), window_->BlackLengthSlider(), window_->RedPosSlider(),
                             window_->RedLengthSlider()}),
                      Touches::Other);
    }

    Touches slider(const Ref<Slider>& s, Touches touches)
    {
        QWidget& w = s->widget();
        switch (pick(4)) {
        case 0: {
            const Qt::Key key = anyOf({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End});
            // Presses the key 1 to 4 times.
            const int times = between(1, 4);
            note(s->Name() + ": key " + std::to_string(int(key)) + " x" + std::to_string(times));
            for (int i = 0; i < times; ++i)
                QTest::keyClick(&w, key);
            break;
        }
        case 1: {
            // Clicks anywhere across the slider's width, on its middle row.
            const QPoint at(between(0, w.width() - 1), w.height() / 2);
            note(s->Name() + ": click at " + std::to_string(at.x()));
            QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        case 2: {
            // Qt's angle deltas are in eighths of a degree, so 120 is one common wheel notch and
            // 1200 is ten.
            const int delta = anyOf({-360, -120, -60, 60, 120, 360, 1200});
            note(s->Name() + ": wheel " + std::to_string(delta));
            const QPointF at(w.width() / 2.0, w.height() / 2.0);
            QWheelEvent wheel(at, w.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // The wheel event is sent straight to the slider rather than through the platform.
            QApplication::sendEvent(&w, &wheel);
            break;
        }
        default: {
            // To an end and past it.
            const bool top = pick(2);
            note(s->Name() + (top ? ": End and beyond" : ": Home and beyond"));
            // Goes to one end, then pushes past it by one step and by one page, in the direction
            // of that end.
            QTest::keyClick(&w, top ? Qt::Key_End : Qt::Key_Home);
            QTest::keyClick(&w, top ? Qt::Key_Right : Qt::Key_Left);
            QTest::keyClick(&w, top ? Qt::Key_PageUp : Qt::Key_PageDown);
            break;
        }
        }
        return touches;
    }

    std::string hostileText()
    {
        static const char* const texts[] = {"abc", "1", "-1", "1e999", "-1e999", "nan", "-", ".", "", "0.5",
                                            "-0.95", "0.999999999", "-0.9999999", "1.0000001", " 0.3", "+0.2",
                                            "0x1p-1", "1e-400", "0,5", "-.", "0.6", "-0", "9e-1", "inf"};
        // Draws among the 24 fixed texts plus three generated ones, 27 choices in all.
        const int choice = pick(int(std::size(texts)) + 3);
        if (choice < int(std::size(texts)))
            return texts[choice];
        if (choice == int(std::size(texts)))
            return "0." + std::string(40000 - 2, char('0' + pick(10)));
        if (choice == int(std::size(texts)) + 1)
            return "-" + std::string(40000 - 1, '9');
        return std::string(40000, char('a' + pick(26)));
    }

    static std::string shortened(const std::string& text)
    {
        // For example, a 40000-character text is logged as its first 12 characters followed by
        // "...(40000 chars)".
        return text.size() > 20 ? text.substr(0, 12) + "...(" + std::to_string(text.size()) + " chars)" : text;
    }

    Touches typeText()
    {
        QWidget& field = window_->TextField1()->widget();
        std::string text = hostileText();
        if (text.size() > 40)
            text.resize(40); // typing stays short; long texts come by paste
        const bool replace = pick(2);
        note("type \"" + text + "\"" + (replace ? " over all" : " at the end"));
        // Ctrl+A makes the typed text replace everything; End appends it instead.
        QTest::keyClick(&field, replace ? Qt::Key_A : Qt::Key_End, replace ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClicks(&field, QString::fromStdString(text));
        return Touches::SpeedText;
    }

    Touches pasteText()
    {
        QWidget& field = window_->TextField1()->widget();
        const std::string text = hostileText();
        const bool replace = pick(2);
        note("paste \"" + shortened(text) + "\"" + (replace ? " over all" : " at the end"));
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(&field, replace ? Qt::Key_A : Qt::Key_End, replace ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        return Touches::SpeedText;
    }

    Touches deleteText()
    {
        QWidget& field = window_->TextField1()->widget();
        // One time in three the field is emptied; otherwise 1 to 5 characters are erased from its
        // end.
        if (pick(3) == 0) {
            note("empty the field");
            QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&field, Qt::Key_Delete);
        } else {
            const int times = between(1, 5);
            note("backspace x" + std::to_string(times));
            QTest::keyClick(&field, Qt::Key_End);
            for (int i = 0; i < times; ++i)
                QTest::keyClick(&field, Qt::Key_Backspace);
        }
        return Touches::SpeedText;
    }

    Touches backOrAhead()
    {
        const bool ahead = pick(2);
        // One time in four the time slider is first set to an end, so the button clicks that
        // follow may push past it.
        if (pick(4) == 0) {
            note(ahead ? "time slider to its top end" : "time slider to its bottom end");
            QTest::keyClick(&window_->TimeSlider()->widget(), ahead ? Qt::Key_End : Qt::Key_Home);
        }
        const int times = between(1, 3);
        note(std::string(ahead ? "ahead" : "back") + " x" + std::to_string(times));
        auto button = ahead ? window_->PushButton2() : window_->PushButton1();
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(&button->widget(), Qt::LeftButton);
        return Touches::Other;
    }

    Touches checkBox()
    {
        auto box = anyOf({window_->CheckBox1(), window_->CheckBox2(), window_->CheckBox3(), window_->CheckBox4(),
                          window_->CheckBox5(), window_->CheckBox6(), window_->CheckBox7()});
        note("click " + box->Name());
        clickIndicator(box->widget());
        return Touches::Other;
    }

    // A point on the canvas: often near the origin, sometimes at the edges.
    QPoint onCanvas()
    {
        // Case 0 lands within 9 pixels of the origin. Case 1 lands on the two left columns or the
        // right column. Cases 2 and 3, half of all draws, land anywhere on the canvas.
        switch (pick(4)) {
        case 0: return QPoint(int(Nx) + between(-9, 9), int(Ny) + between(-9, 9));
        case 1: return QPoint(anyOf({0, 1, canvas_->width() - 1}), between(0, canvas_->height() - 1));
        default: return QPoint(between(0, canvas_->width() - 1), between(0, canvas_->height() - 1));
        }
    }

    // A point anywhere, on the canvas or far off it.
    QPoint anywhere()
    {
        // One time in three the point may lie up to 2000 pixels before the canvas or 3000 pixels
        // beyond it.
        if (pick(3) == 0)
            return QPoint(between(-2000, 3000), between(-2000, 3000));
        return onCanvas();
    }

    // True within 7 pixels of the origin on both axes. A point at (Nx + 8, Ny) is outside.
    static bool inOriginSquare(QPoint p) { return std::abs(p.x() - Nx) < 8 && std::abs(p.y() - Ny) < 8; }

    void press(QPoint at)
    {
        // A press inside the origin square starts a drag rather than marking an event, so only
        // presses outside it record the expected mark.
        if (!inOriginSquare(at)) {
            marked = true;
            markedAt = at;
        }
        // The press is sent to the host window in window coordinates, computed by inWindow()
        // below.
        QTest::mousePress(window_->host().windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(at));
    }
    void release(QPoint at)
    {
        QTest::mouseRelease(window_->host().windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(at));
    }
    // Through the window, as the platform delivers them: QTest would take the
    // canvas's own (0, 0) for "the centre".
    QPoint inWindow(QPoint onCanvas) const { return canvas_->mapTo(&window_->host(), onCanvas); }
    void move(QPoint at, Qt::MouseButtons held)
    {
        // The moves carry the buttons held, so a drag's moves arrive with the left button down.
        sendMouseMove(*canvas_, at, held);
    }

    static std::string at(QPoint p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; }

    Touches slowClick()
    {
        const QPoint p = onCanvas();
        note("slow click at " + at(p));
        press(p);
        // Gives the press a pass of the event loop before the release. quickClick sends the two
        // back to back.
        QCoreApplication::processEvents();
        release(p);
        return Touches::Other;
    }

    Touches quickClick()
    {
        const QPoint p = onCanvas();
        note("quick click at " + at(p));
        press(p);
        release(p);
        return Touches::Other;
    }

    Touches dragOrigin()
    {
        // Starts within 7 pixels of the origin, inside the origin square, so the press never marks
        // an event.
        const QPoint from(int(Nx) + between(-7, 7), int(Ny) + between(-7, 7));
        std::ostringstream text;
        text << "drag the origin from " << at(from);
        press(from);
        const int steps = between(1, 6);
        QPoint to = from;
        for (int i = 0; i < steps; ++i) {
            to = anywhere();
            text << " to " << at(to);
            move(to, Qt::LeftButton);
            if (pick(2))
                QCoreApplication::processEvents();
        }
        // The note is written after the moves so that it holds every point the drag passed
        // through.
        note(text.str());
        release(to);
        return Touches::Other;
    }

    Touches dragMarked()
    {
        // Unlike dragOrigin, the start may fall inside or outside the origin square.
        const QPoint from = onCanvas();
        std::ostringstream text;
        text << "press at " << at(from);
        press(from);
        QPoint to = from;
        for (int i = between(1, 4); i > 0; --i) {
            to = anywhere();
            text << ", drag to " << at(to);
            move(to, Qt::LeftButton);
        }
        note(text.str() + ", release");
        release(to);
        return Touches::Other;
    }

    Touches hover()
    {
        const QPoint p = onCanvas();
        note("hover at " + at(p));
        move(p, Qt::NoButton);
        return Touches::Other;
    }

    // Ctrl+P while the button is held: the printer dialog takes the release.
    Touches pressAndLoseTheRelease()
    {
        const QPoint p = onCanvas();
        note("press at " + at(p) + ", Ctrl+P, Escape, release");
        QMainWindow& host = window_->host();
        // The main window is activated first so that the Ctrl+P shortcut reaches it.
        host.activateWindow();
        press(p);
        if (pick(2))
            QCoreApplication::processEvents();
        {
            // The printer dialog is cancelled. The block ends the answer before the release or
            // move below.
            DialogAnswer answer(false);
            QTest::keyClick(&host, Qt::Key_P, Qt::ControlModifier);
        }
        if (pick(2))
            release(p);
        else
            move(p, Qt::NoButton); // the release went elsewhere; the next move comes without the button
        return Touches::Other;
    }

    // A menu opened while the button is held takes the mouse: the press ends
    // as the menu opens, wherever the release goes.
    Touches pressAndOpenAMenu()
    {
        const QPoint p = onCanvas();
        // Picks the File menu, the Edit menu or the field's context menu. The release comes over
        // the menu half the time, and Escape closes the menu two times in three.
        const int menu = pick(3);
        const bool releaseOverTheMenu = pick(2);
        const bool escape = pick(3) != 0;
        const char* const opening[] = {"Alt+F", "Alt+E", "the speed field's context menu"};
        const std::string closing = escape ? "Escape x2" : "close it";
        note("press at " + at(p) + ", " + opening[menu] + ", "
             + (releaseOverTheMenu ? "release, " + closing : closing + ", release"));
        QMainWindow& host = window_->host();
        if (!showActive(*window_))
            throw Failure{"the main window does not become active again"};
        press(p);
        if (menu == 2)
            openContextMenu(window_->TextField1()->widget());
        else
            QTest::keyClick(&host, menu == 0 ? Qt::Key_F : Qt::Key_E, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            throw Failure{"the menu did not open"};
        // By this point, opening the menu must already have ended whichever mode the press
        // started.
        if (inProjectingMode || inKoordDragMode)
            throw Failure{"the press goes on while the menu is open"};

        if (releaseOverTheMenu)
            release(p);
        if (escape) {
            // The keys are sent to the host's window handle, the way the platform delivers them.
            QTest::keyClick(host.windowHandle(), Qt::Key_Escape);
            QTest::keyClick(host.windowHandle(), Qt::Key_Escape);
        } else {
            popup->close();
        }
        if (!releaseOverTheMenu)
            release(p);
        if (QApplication::activePopupWidget())
            throw Failure{"the menu stays open"};
        // The context menu deletes itself later, and this loop never reaches "later".
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Touches::Other;
    }

    Touches pageSetup()
    {
        note("page setup, cancelled");
        // The action is looked up by object name; if it is missing, the step does nothing. It
        // returns Nothing, so check() requires the speed to stay unchanged.
        auto* action = window_->host().findChild<QAction*>(QStringLiteral("FilePageSetup"));
        DialogAnswer answer(false);
        if (action)
            action->trigger();
        return Touches::Nothing;
    }

    std::mt19937_64 random_;
    Ref<Window1> window_;
    // Cached once in the constructor; every canvas point and mapping uses it.
    QWidget* canvas_ = nullptr;
};

// The speed controls, the time and units, the origin and the read-outs.
struct Seen {
    // The speed as sinPhi, beside the slider's value, ourSystem as the frame, and the field's
    // text.
    double speed;
    std::int64_t slider, frame;
    std::string text;

    static Seen now(const Window1& w)
    {
        // Taken just before each action and again in check() after it.
        return {sinPhi, w.SpeedSlider()->Value(), ourSystem, w.TextField1()->Text()};
    }
};

// What the panels must show for the event at (Mx, My) in the present state.
std::vector<std::string> expectedReadOuts()
{
    // The eight panels repeat the same four texts twice: black's time, black's place, red's time
    // and red's place. Each is formatted as "-##.00" followed by its unit.
    const EventReading e = readEvent(Mx, My, Nx, Ny, sinPhi, ourSystem);
    const std::string times[] = {Format(inUnits(e.blackTime, y_val), "-##.00") + y_units,
                                 Format(inUnits(e.redTime, y_val), "-##.00") + y_units};
    const std::string places[] = {Format(inUnits(e.blackPosition, x_Val), "-##.00") + x_units,
                                  Format(inUnits(e.redPosition, x_Val), "-##.00") + x_units};
    return {times[0], places[0], times[1], places[1], times[0], places[0], times[1], places[1]};
}

void require(bool holds, const std::string& rule)
{
    if (!holds)
        throw Failure{rule};
}

// With 17 significant digits, any two different doubles print differently.
std::string show(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

void check(const Window1& w, const Seen& before, Touches touched, std::vector<std::string>& panels,
           RandomUser& user)
{
    const Seen after = Seen::now(w);
    // The interval is open: -1, 1, infinities and NaN all break the rule.
    require(std::isfinite(sinPhi) && sinPhi > -1 && sinPhi < 1, "sinPhi inside (-1, 1): " + show(sinPhi));
    require(!speedEditFlag, "speedEditFlag is false between events");
    require(ourSystem == 0 || ourSystem == 1, "ourSystem is 0 or 1");
    require(w.RadioButton1()->Value() == (ourSystem == 0) && w.RadioButton2()->Value() == (ourSystem == 1),
            "the checked radio button is the frame ourSystem names");

    // True only when all four parts of the speed match their values before the action.
    const bool speedUnchanged = after.speed == before.speed && after.slider == before.slider
        && after.frame == before.frame && after.text == before.text;
    // After typing, the field's value must be the speed and the slider must sit at Round(20 + 19
    // v). For example, v = 0.2 gives 23.8, so the slider must read 24.
    const bool typedSpeedHolds = Val(after.text) == sinPhi
        && after.slider == static_cast<std::int64_t>(Round(20.0 + 19.0 * sinPhi));
    switch (touched) {
    case Touches::Frame:
        if (after.frame != before.frame) {
            // A frame change mirrors the slider. For example, 30 (speed 0.5) becomes 40 - 30 = 10,
            // and 10 / 20 - 1 = -0.5.
            require(after.speed == -before.speed, "a change of frame negates the speed");
            require(after.slider == 40 - before.slider, "a change of frame puts the slider at 40 - a");
            require(after.text == Str(sinPhi), "a change of frame writes the speed's text");
        } else {
            require(speedUnchanged, "the frame already chosen changes nothing");
        }
        break;
    case Touches::SpeedSlider:
        if (after.slider != before.slider) {
            // For example, the slider at 30 gives 30 / 20 - 1 = 0.5. The comparison is exact, so
            // the speed must be computed the same way.
            require(sinPhi == double(after.slider) / 20.0 - 1.0, "the speed is a / 20 - 1 after the slider moved");
            require(after.text == Str(sinPhi), "the field shows the slider's speed");
        } else {
            require(speedUnchanged, "a slider that did not move changes nothing");
        }
        break;
    case Touches::SpeedText:
        // A typed text may also be rejected, leaving every part of the speed as it was.
        require(speedUnchanged || typedSpeedHolds,
                "after a typed text the speed is what the field reads and the slider at Round(20 + 19 v): text \""
                    + after.text.substr(0, 30) + "\", speed " + show(sinPhi) + ", slider " + std::to_string(after.slider));
        break;
    case Touches::Nothing:
    case Touches::Other:
        require(speedUnchanged, "the speed controls keep their state");
        break;
    }

    require(theTime >= -500 && theTime <= 500, "theTime inside [-500, 500]");
    // For example, the time slider at 572 gives theTime 72.
    require(theTime == w.TimeSlider()->Value() - 500, "theTime is the time slider's value - 500");
    require(stUnits == w.UnitSlider()->Value(), "stUnits is the unit slider's value");
    const std::string label1 = w.Label1()->Caption();
    // The one other caption allowed is "10 ns", and only while theTime is 72 and stUnits is 3.
    require(label1 == Window1::timeReadout() || (label1 == "10 ns" && theTime == 72 && stUnits == 3),
            "Label1 reads theTime in the units of stUnits: \"" + label1 + "\"");

    // The origin must lie at least 21 pixels inside every edge of the gw by gh canvas.
    require(20 < Nx && Nx < gw - 20 && 20 < Ny && Ny < gh - 20,
            "the origin inside the drag band: (" + std::to_string(Nx) + ", " + std::to_string(Ny) + ")");
    require(!inKoordDragMode && !inProjectingMode, "both modes are false once the button is up");

    // A marked press recomputes the expected panels. Otherwise they carry over from the last
    // marked event, or from the read-outs at start.
    if (user.marked) {
        require(Mx == user.markedAt.x() && My == user.markedAt.y(), "the marked event is the press point");
        panels = expectedReadOuts();
    }
    require(readOuts(w) == panels, "the read-outs show the last marked event");
}

int run(std::uint64_t seed, long actions)
{
    // Collects error reports raised while it lives. Any report after an action fails the run.
    ErrorReportWatch errors;
    // The globals are reset before startup, so the window is built from a known state.
    resetGlobals();
    Startup::EarlyStartup();
    Ref<Window1> window = Window1::instance();
    if (!showActive(*window)) {
        std::printf("the main window never became active\n");
        return 1;
    }
    QCoreApplication::processEvents();

    RandomUser user(seed, window);
    // The read-outs as the window first shows them, expected until the first marked event.
    std::vector<std::string> panels = readOuts(*window);
    QElapsedTimer clock;
    clock.start();
    for (long i = 1; i <= actions; ++i) {
        const Seen before = Seen::now(*window);
        // Cleared before each action, so a mark from an earlier action is never checked again.
        user.marked = false;
        try {
            const Touches touched = user.act();
            // Lets the events queued by the action be handled before the state is checked.
            QCoreApplication::processEvents();
            if (!errors.reports.empty())
                throw Failure{"an error reached the report: " + errors.reports.front()};
            check(*window, before, touched, panels, user);
        } catch (const Failure& failure) {
            // Prints the seed, the action's number, the broken rule and the log of recent actions,
            // then ends with code 1.
            std::printf("seed %llu: action %ld broke a rule: %s\nthe last actions:\n",
                        static_cast<unsigned long long>(seed), i, failure.what.c_str());
            for (const std::string& line : user.log)
                std::printf("  %s\n", line.c_str());
            return 1;
        }
    }
    std::printf("seed %llu: %ld actions in %.1f s, every rule held\n", static_cast<unsigned long long>(seed),
                actions, double(clock.elapsed()) / 1000.0);
    return 0;
}

// Releases far off the window and dialogs on the offscreen platform are the
// point of some actions: the notes Qt writes about each one would bury the report.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Drops any message containing one of these phrases and passes every other message to Qt's
    // default output.
    for (const char* expected : {"occurs outside target window", "This plugin does not support",
                                 "Cannot be used on non-native printers"})
        if (message.contains(QLatin1String(expected)))
            return;
    qt_message_output(type, context, message);
}
} // namespace

int main(int argc, char** argv)
{
    // Installed before QApplication exists, so messages from its construction are filtered too.
    qInstallMessageHandler(quietMessages);
    // Runs before QApplication is constructed, since the platform is chosen during construction.
    chooseOffscreenUnlessSet();
    std::uint64_t seed = 1;
    long actions = 1000;
    // Reads the arguments in name and value pairs. Unknown names are skipped with their value, and
    // a trailing name without a value is ignored. A value strtoull or strtol cannot read becomes
    // 0.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (name == "--actions")
            actions = std::strtol(argv[i + 1], nullptr, 10);
    }
    QApplication app(argc, argv);
    useProgramStyle();
    return run(seed, actions);
}
