// Build tool: draws the About window's picture and writes it as a JPEG with
// Qt's JPEG plug-in, at the size of the canvas that shows it unscaled.
//
//     make_about_picture <output file>
//
// The picture is a small spacetime diagram in the program's colours on white:
// two grey circles round an event, its light cone, the black observer's world
// line upright and the red observer's tilted by the speed 0.5.
#include "AboutFacts.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>

#include <cstdio>

namespace {

QImage drawPicture()
{
    const int width = AboutFacts::PictureWidth;
    const int height = AboutFacts::PictureHeight;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The event sits low in the middle; y grows downward, time upward.
    const QPointF event(width / 2.0, height - 60.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(220, 220, 220), 1.0));
    for (double radius : {48.0, 96.0, 144.0})
        painter.drawEllipse(event, radius, radius);

    // The light cone: lines at 45 degrees, the future filled faintly.
    const double reach = 200.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(232, 232, 250));
    const QPointF future[] = {event, event + QPointF(-reach, -reach), event + QPointF(reach, -reach)};
    painter.drawPolygon(future, 3);
    painter.setPen(QPen(QColor(80, 80, 222), 2.0));
    painter.drawLine(event + QPointF(-reach, -reach), event + QPointF(reach, reach));
    painter.drawLine(event + QPointF(reach, -reach), event + QPointF(-reach, reach));

    // World lines through the event: black at rest, red moving at half the speed of light.
    painter.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(event.x(), 0), QPointF(event.x(), height));
    painter.setPen(QPen(QColor(255, 0, 0), 3.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(event + QPointF(-0.5 * reach, reach), event + QPointF(0.5 * reach, -reach));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(event, 4.0, 4.0);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object lets Qt find its image plug-ins; no display is needed.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_about_picture <output file>\n");
        return 2;
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpeg");
    writer.setQuality(92);
    if (!writer.write(drawPicture())) {
        std::fprintf(stderr, "make_about_picture: cannot write %s: %s\n", argv[1],
                     writer.errorString().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
