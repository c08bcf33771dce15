#pragma once
#include <QMenuBar>
#include <QPointer>

// A window's menu bar that knows the control the user is in. While the bar
// has the keyboard (after Alt, or Escape from an open menu) the window's focus
// lies on the bar itself, so it keeps the control focused last before it.
class MenuBarWidget : public QMenuBar {
public:
    explicit MenuBarWidget(QWidget* parent);

    // The window's focused control other than this bar, or none.
    QWidget* userControl() const;

protected:
    bool event(QEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    // Gives the keyboard back to that control if this bar holds it while
    // showing nothing: no menu open and no title highlighted.
    void returnKeyboard();

    QPointer<QWidget> lastControl_;
};
