// What the screen costs: the diagram's paint and the canvas repaint on the
// real main window, slider steps and origin-drag moves with the repaints they
// cause, keys and pastes in a full speed field, each beside the plain white
// fill of the canvas measured in the same run. A teacher drags in front of a
// class: every change must reach the screen within one display frame, on a
// slow laptop too, so the figures that count are the multiples of the fill,
// which scale with the machine.
//
// Usage: sarvik-bench [--rounds N] [--batch N] [--only TEXT] [--startup-ms MS --peak-rss-mb MB]
// (bench/run measures start-up under Xvfb and hands it in for the table.)
#include "Globals.h"
#include "RecordingGraphics.h"
#include "Runtime.h"
#include "ScreenGraphics.h"
#include "Startup.h"
#include "TextField.h"
#include "Window1.h"

#include "CanvasPaintCounter.h"
#include "HeadlessQt.h"
#include "Interleaved.h"
#include "MouseMove.h"
#include "ResidentMemory.h"
#include "WindowSettle.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <optional>
#include <string>

namespace {

// Qt's per-window remarks of the offscreen platform would drown the table:
// they are counted and summed up in one line at the end.
int qtMessages = 0;
std::string firstQtMessage;
void quietMessages(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (qtMessages++ == 0)
        firstQtMessage = text.toStdString();
}

// Each case runs a batch of operations per round. The first operation after
// another case pays for cold caches (about 0.2 ms here, ten fills); batches
// of 100 make that a small share, as it is while the user drags.
struct Options {
    int rounds = 60;
    int batch = 100;
    std::string only; // runs only the cases whose name holds this text, and the fill
    std::optional<double> startupMs;
    std::optional<double> peakRssMb;
};

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const double value = std::strtod(argv[i + 1], nullptr);
        if (name == "--only")
            options.only = argv[i + 1];
        if (name == "--rounds")
            options.rounds = static_cast<int>(value);
        else if (name == "--batch")
            options.batch = std::max(2, static_cast<int>(value) / 2 * 2);
        else if (name == "--startup-ms")
            options.startupMs = value;
        else if (name == "--peak-rss-mb")
            options.peakRssMb = value;
    }
    return options;
}

// The program's own start-up, up to the event loop: Qt with the program's
// style and icon, the application object and menu bar, the main window.
Ref<Window1> startLikeTheProgram(char** argv)
{
    static int argumentCount = 1;
    Startup::StartRuntime(argumentCount, argv);
    Startup::EarlyStartup();
    RunFrameworkInitialization(Startup::LateStartup);
    settle();
    return Window1::instance();
}

enum class Mouse { Up, MarkingEvent, DraggingOrigin };

class Bench {
public:
    explicit Bench(Ref<Window1> window)
        : window_(std::move(window)), canvas_(window_->Canvas1()->widget()), counter_(canvas_),
          field_(window_->TextField1()->widget()), fieldCounter_(field_),
          image_(636, 553, QImage::Format_ARGB32_Premultiplied)
    {
        // Two full texts that differ and both read as the start speed, so every paste is a change.
        fullTexts_[0] = QStringLiteral("0.6") + QString(TextField::longestText - 3, u'0');
        fullTexts_[1] = QStringLiteral("0.6") + QString(TextField::longestText - 4, u'0') + u'1';
    }

    void addCases(Interleaved& bench)
    {
        bench.add("white fill 636 x 553 into a QImage (the fill)", [] {}, [this] {
            QPainter painter(&image_);
            painter.fillRect(QRectF(0, 0, 636, 553), Qt::white);
        });
        for (const bool everything : {false, true}) {
            const std::string state = everything ? "everything on, event marked" : "start state";
            const auto prepare = [this, everything] { setState(everything, everything ? Mouse::MarkingEvent : Mouse::Up); };
            bench.add("Canvas1_Paint into the QImage, " + state, prepare, [this] { paintIntoImage(); });
            bench.add("canvas repaint on the window, " + state, prepare, [this] { canvas_.repaint(); });
        }
        for (const bool everything : {false, true}) {
            const std::string state = everything ? ", everything on" : ", start state";
            const Mouse marked = everything ? Mouse::MarkingEvent : Mouse::Up;
            bench.add("speed-slider step by key + repaint" + state + (everything ? ", event marked" : ""),
                      [this, everything, marked] { setState(everything, marked); },
                      [this] { keyStep(window_->SpeedSlider()->widget()); });
            bench.add("time-slider step by key + repaint" + state + (everything ? ", event marked" : ""),
                      [this, everything, marked] { setState(everything, marked); },
                      [this] { keyStep(window_->TimeSlider()->widget()); });
            bench.add("origin-drag move + repaint" + state, [this, everything] { setState(everything, Mouse::DraggingOrigin); },
                      [this] { dragStep(); });
        }
        bench.add("speed-field key at the end of a full field + repaint", [this] { fillField(); },
                  [this] { fieldKeyStep(); });
        bench.add("speed-field paste of 32,767 chars over the selected text + repaint", [this] { fillField(); },
                  [this] { pasteStep(); }, [this] { selectAllToPasteOver(); });
        bench.add("Globals.Print into the recording surface (no pixels), everything on",
                  [this] { setState(true, Mouse::MarkingEvent); }, [] {
                      RecordingGraphics g;
                      Globals::Print(g);
                  });
    }

    // The resident memory one full-length paste adds at its peak, in MB; none
    // where the kernel does not let the peak be started anew.
    std::optional<double> pastePeakMb()
    {
        fillField();
        selectAllToPasteOver();
        const std::optional<double> before = residentMb("VmRSS");
        if (!before || !resetPeakResident())
            return std::nullopt;
        pasteStep();
        settle();
        const std::optional<double> peak = residentMb("VmHWM");
        return peak ? std::optional<double>(*peak - *before) : std::nullopt;
    }

    // Operations that were meant to repaint the canvas or the field and did
    // not: a figure without its repaint would flatter, so the table says so.
    int missedRepaints = 0;

private:
    void paintIntoImage()
    {
        QPainter painter(&image_);
        ScreenGraphics g(painter, screenCache_);
        window_->Canvas1_Paint(*window_->Canvas1(), g);
    }

    // Runs what the step posted (the repaint among it) and checks that the widget painted.
    void finishStep(const CanvasPaintCounter& painted, int paintsBefore)
    {
        for (int tries = 0; tries < 100 && painted.paints() == paintsBefore; ++tries)
            QCoreApplication::sendPostedEvents();
        if (painted.paints() == paintsBefore)
            ++missedRepaints;
    }
    void finishStep(int paintsBefore) { finishStep(counter_, paintsBefore); }

    // The speed field full, with the cursor at its end, in the start state otherwise.
    void fillField()
    {
        setState(false, Mouse::Up);
        field_.setFocus();
        window_->TextField1()->setText(fullTexts_[0].toStdString());
        settle();
    }

    // Backspace and a digit, alternately, at the end of the full field.
    void fieldKeyStep()
    {
        const int before = fieldCounter_.paints();
        QTest::keyClick(&field_, forward_ ? Qt::Key_Backspace : Qt::Key_0);
        forward_ = !forward_;
        finishStep(fieldCounter_, before);
    }

    // The whole text selected by its own key, with its repaint, and the
    // other full text on the clipboard: the keystroke before a paste.
    void selectAllToPasteOver()
    {
        const int before = fieldCounter_.paints();
        QGuiApplication::clipboard()->setText(fullTexts_[forward_ ? 1 : 0]);
        forward_ = !forward_;
        QTest::keyClick(&field_, Qt::Key_A, Qt::ControlModifier);
        finishStep(fieldCounter_, before);
    }

    // The paste over the selected whole, the two texts alternately.
    void pasteStep()
    {
        const int before = fieldCounter_.paints();
        QTest::keyClick(&field_, Qt::Key_V, Qt::ControlModifier);
        finishStep(fieldCounter_, before);
    }

    // One step back or ahead, alternately, so the state stays near the start.
    void keyStep(QWidget& slider)
    {
        const int before = counter_.paints();
        QTest::keyClick(&slider, forward_ ? Qt::Key_Right : Qt::Key_Left);
        forward_ = !forward_;
        finishStep(before);
    }

    void dragStep()
    {
        const int before = counter_.paints();
        const QPointF to(double(Globals::Nx + (forward_ ? 1 : -1)), double(Globals::Ny));
        forward_ = !forward_;
        sendMouseMove(canvas_, to, Qt::LeftButton);
        finishStep(before);
    }

    void setState(bool everything, Mouse mouse)
    {
        if (mouse_ != Mouse::Up && mouse_ != mouse) {
            QTest::mouseRelease(&canvas_, Qt::LeftButton, Qt::NoModifier, pressedAt_);
            mouse_ = Mouse::Up;
        }
        for (const auto& box : {window_->CheckBox1(), window_->CheckBox2(), window_->CheckBox3(), window_->CheckBox4(),
                                window_->CheckBox5(), window_->CheckBox6(), window_->CheckBox7()})
            box->setValue(everything);
        if (mouse != mouse_) {
            // A press on the origin drags it; a press elsewhere marks an event there.
            pressedAt_ = mouse == Mouse::DraggingOrigin ? QPoint(int(Globals::Nx), int(Globals::Ny)) : QPoint(372, 328);
            QTest::mousePress(&canvas_, Qt::LeftButton, Qt::NoModifier, pressedAt_);
            mouse_ = mouse;
        }
        forward_ = true;
        settle();
    }

    Ref<Window1> window_;
    QWidget& canvas_;
    CanvasPaintCounter counter_;
    QWidget& field_;
    CanvasPaintCounter fieldCounter_;
    QString fullTexts_[2];
    QImage image_;
    ScreenCache screenCache_; // the image's own, as the canvas has one
    Mouse mouse_ = Mouse::Up;
    QPoint pressedAt_;
    bool forward_ = true;
};

void printTable(const Interleaved& bench, const Options& options, int batch, const Bench& cases,
                std::optional<double> pastePeakMb)
{
    const auto& all = bench.cases();
    const double fill = Interleaved::quantile(all.front().samples, 0.5);
    std::printf("\nMedians of %d interleaved rounds of %d operations each; Qt %s, %s style, platform %s.\n",
                options.rounds, batch, qVersion(), QApplication::style()->name().toUtf8().constData(),
                QGuiApplication::platformName().toUtf8().constData());
    std::printf("%-72s %10s %8s   %s\n", "case", "median", "fills", "middle half of the rounds");
    for (const Interleaved::Case& c : all) {
        const double median = Interleaved::quantile(c.samples, 0.5);
        std::printf("%-72s %7.1f us %8.2f   %.1f .. %.1f us\n", c.name.c_str(), median, median / fill,
                    Interleaved::quantile(c.samples, 0.25), Interleaved::quantile(c.samples, 0.75));
    }
    if (options.startupMs)
        std::printf("%-72s %7.1f ms %8.0f\n", "start-up to the first painted canvas (Xvfb, real binary)",
                    *options.startupMs, *options.startupMs * 1000 / fill);
    if (options.peakRssMb)
        std::printf("%-72s %7.1f MB\n", "peak resident memory at the first painted canvas (Xvfb)", *options.peakRssMb);
    if (pastePeakMb)
        std::printf("%-72s %7.1f MB\n", "peak resident memory one paste of 32,767 characters adds", *pastePeakMb);
    if (cases.missedRepaints)
        std::printf("WARNING: %d steps did not repaint the canvas or the field; their figures are too low.\n", cases.missedRepaints);
    if (qtMessages)
        std::printf("(Qt wrote %d messages during the run, the first: %s)\n", qtMessages, firstQtMessage.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    chooseOffscreenUnlessSet();
    qInstallMessageHandler(quietMessages);

    const int batch = options.batch; // even: every step forward is followed by one back
    {
        Ref<Window1> window = startLikeTheProgram(argv);
        Bench cases(window);
        Interleaved bench;
        bench.keepOnly(options.only);
        // First, while nothing else has raised the peak since it was started anew.
        const std::optional<double> pastePeakMb = cases.pastePeakMb();
        cases.addCases(bench);
        bench.run(options.rounds, batch);
        printTable(bench, options, batch, cases, pastePeakMb);
    }
    closeAllWindows();
    RuntimePerformFinalizers();
    return RuntimeExit();
}
