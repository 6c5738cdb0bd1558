/*
 * Writes a picture as hex text inside an RTF group, rescales its physical size, and swaps one
 * colour of a bitmap for another. The stream form of the RTF writer runs the string form into a
 * temporary and copies that out, so both give the same bytes. The helpers share no state.
 */
#include "render/drawing/RtfPicture.h"

#include <cmath>

#include "report/Rtf.h"

#include "render/drawing/WmfWriter.h"

void WriteRtfMetafile(const Picture& Pic, std::string& Out)
{
    constexpr double k = 0.566947699342669334;
    const int W = Pic.MMWidth(), H = Pic.MMHeight();
    Out += "{\\pict\\wmetafile8\\picw" + std::to_string(W) + "\\pich" + std::to_string(H) +
           "\\picwgoal" + std::to_string(RoundI(W * k)) + "\\pichgoal" +
           std::to_string(RoundI(H * k)) + "\r\n";
    // The false leaves out the placeable header.
    const std::string wmf = WritePictureWmf(Pic, false);
    std::string line;
    for (unsigned char b : wmf) {
        line += ByteToHex(b);
        // The length grows by two digits a byte, so it meets 78 exactly, after 39 bytes.
        if (line.size() == 78) {
            Out += line;
            Out += "\r\n";
            line.clear();
        }
    }
    Out += line;
    Out += "}\r\n";
}

void WriteRtfMetafile(const Picture& Pic, std::ostream& Out)
{
    std::string s;
    WriteRtfMetafile(Pic, s);
    Out.write(s.data(), std::streamsize(s.size()));
}

void ScaleMetafile(Picture& Pic, double Factor)
{
    if (!std::isfinite(Factor) || Factor <= 0) return;
    const int h = RoundI(Pic.MMHeight() * Factor);
    const int w = RoundI(Pic.MMWidth() * Factor);
    Pic.SetMMSize(w, h);
}

void SetBitmapTransparent(QImage& Bitmap, TColor TransparentColor, TColor Background)
{
    if (Bitmap.isNull()) return;
    QImage src = Bitmap.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb key = ToQColor(TransparentColor).rgb();
    const QRgb back = ToQColor(Background).rgb();
    // Both sides are compared without their top byte, so alpha never decides a match.
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            d[x] = (s[x] & 0xFFFFFF) == (key & 0xFFFFFF) ? back : s[x];
    }
    Bitmap = out;
}
