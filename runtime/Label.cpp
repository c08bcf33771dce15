#include "Label.h"

#include "CaptionFit.h"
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
    normalFont_ = label.font();
    setCaption(record.text);
}

std::string Label::Caption() const
{
    (void)widget(); // a label whose window has gone has no caption
    return caption_;
}

void Label::setCaption(const std::string& caption)
{
    auto& label = widgetAs<QLabel>();
    // The read-outs are rewritten with the same texts on every paint while
    // an event is marked; fitting them again would find the same.
    if (caption == caption_)
        return;
    caption_ = caption;
    const QString text = QString::fromStdString(caption);
    if (label.wordWrap()) {
        label.setText(text);
        return;
    }
    const CaptionFit fit = CaptionFit::of(text, normalFont_, label.contentsRect().width() - 2 * label.margin());
    if (label.font() != fit.font)
        label.setFont(fit.font);
    label.setText(fit.text);
}
