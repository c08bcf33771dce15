#include "Label.h"

#include "MouseRouting.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
// A label that reports the mouse like any other control, for links.
class LabelWidget : public QLabel {
public:
    LabelWidget(Control& owner, QWidget* parent) : QLabel(parent), mouse_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { mouse_.press(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { mouse_.move(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse_.release(*event); }
    void enterEvent(QEnterEvent*) override { mouse_.enter(); }
    void leaveEvent(QEvent*) override { mouse_.leave(); }
    bool event(QEvent* event) override
    {
        mouse_.notice(*event);
        return QLabel::event(event);
    }

private:
    MouseRouting mouse_;
};
} // namespace

QWidget* Label::makeWidget(QWidget* parent)
{
    return new LabelWidget(*this, parent);
}

void Label::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    auto& label = widgetAs<QLabel>();
    label.setAlignment(record.multiline ? (qtAlignment(record.alignment) & Qt::AlignHorizontal_Mask) | Qt::AlignTop
                                        : qtAlignment(record.alignment));
    label.setWordWrap(record.multiline);
    label.setTextFormat(Qt::PlainText);
    setCaption(record.text);
}

std::string Label::Caption() const { return widgetAs<QLabel>().text().toStdString(); }
void Label::setCaption(const std::string& caption) { widgetAs<QLabel>().setText(QString::fromStdString(caption)); }
