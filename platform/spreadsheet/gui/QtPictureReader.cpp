#include "platform/spreadsheet/gui/QtPictureReader.h"

#include "platform/spreadsheet/PictureReading.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>

namespace {

bool ReadPictureWithQt(const std::string& bytes, ReadPicture& picture, std::string& why) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format.isEmpty()) {
        why = "it is not a picture the image library reads (PNG, JPEG, BMP or GIF)";
        return false;
    }
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMostPictureSide || size.height() > kMostPictureSide ||
                           static_cast<long long>(size.width()) * size.height() > kMostPicturePixels)) {
        picture.width = size.width();
        picture.height = size.height();
        return true; // refused by its size, undecoded
    }
    // A PNG goes into the workbook as it is: its size, as the library reads
    // it from the header, is all a sheet needs (the charts' pictures come
    // this way and are not decoded again).
    if (format == "png" && size.isValid()) {
        picture.width = size.width();
        picture.height = size.height();
        return true;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        why = "the image library cannot read it (" + reader.errorString().toStdString() + ")";
        return false;
    }
    picture.width = image.width();
    picture.height = image.height();
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG", -1)) {
        why = "it could not be turned into a PNG picture";
        return false;
    }
    picture.png.assign(png.constData(), static_cast<size_t>(png.size()));
    return true;
}

} // namespace

void InstallQtPictureReader() { SetPictureReader(ReadPictureWithQt); }
