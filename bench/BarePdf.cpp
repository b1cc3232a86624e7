// The baseline of the PDF measures: Qt alone (QPdfWriter and QPainter, nothing of Kolvaro)
// writing the words of a text file of drawn words, each word in its own face and size and with
// its own drawText call, as the report's and the summary's pages draw them, plus the pages'
// rules and one filled path of as many curves as the logo.
//
//   kolvaro_bare_pdf WORDS OUT.pdf            one document of every page in WORDS
//   kolvaro_bare_pdf WORDS FOLDER COUNT       COUNT documents FOLDER/1.pdf ... as one process
//
// WORDS (bench/pdf/*.txt) holds one drawn word a line: a face letter (R Liberation Serif,
// B its bold, I its italic, S Liberation Sans, T its bold), the size in twentieths of a point
// and the word; "page RULES CURVES" begins a page.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

struct Word {
    QChar Face;
    int Size = 240; // twentieths of a point
    QString Text;
};

struct Page {
    int Rules = 0;
    int Curves = 0;
    std::vector<Word> Words;
};

std::vector<Page> ReadPages(const QString& path) {
    std::vector<Page> pages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pages;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList parts = line.split(u' ');
        if (parts.size() >= 3 && parts[0] == u"page") {
            pages.push_back({parts[1].toInt(), parts[2].toInt(), {}});
        } else if (parts.size() >= 3 && !pages.empty()) {
            const qsizetype textStart = parts[0].size() + parts[1].size() + 2;
            pages.back().Words.push_back({parts[0][0], parts[1].toInt(), line.mid(textStart)});
        }
    }
    return pages;
}

QFont FontOf(QChar face, int size) {
    const bool sans = face == u'S' || face == u'T';
    QFont font(sans ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"));
    font.setPointSizeF(size / 20.0);
    font.setBold(face == u'B' || face == u'T');
    font.setItalic(face == u'I');
    return font;
}

bool WriteDocument(const QString& path, const std::vector<Page>& pages) {
    QPdfWriter writer(path);
    writer.setResolution(1440);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    std::map<std::pair<QChar, int>, QFont> fonts;
    const double right = 7.5 * 1440;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        double x = 720;
        double y = 720;
        for (const Word& word : pages[p].Words) {
            auto found = fonts.find({word.Face, word.Size});
            if (found == fonts.end())
                found = fonts.emplace(std::pair{word.Face, word.Size}, FontOf(word.Face, word.Size))
                            .first;
            painter.setFont(found->second);
            // Places from a rough width, so that only the drawing shapes the text.
            const double width = 0.5 * word.Size * static_cast<double>(word.Text.size());
            if (x + width > right) {
                x = 720;
                y += 1.2 * word.Size;
            }
            painter.drawText(QPointF(x, y), word.Text);
            x += width + 0.25 * word.Size;
        }
        painter.setPen(QPen(Qt::black, 10));
        for (int i = 0; i < pages[p].Rules; ++i)
            painter.drawLine(QPointF(3240, 3400 + 150.0 * i), QPointF(10000, 3400 + 150.0 * i));
        if (pages[p].Curves > 0) {
            QPainterPath path(QPointF(720, 14112));
            for (int i = 0; i < pages[p].Curves; ++i)
                path.cubicTo(720 + 80.0 * i + 20, 14000, 720 + 80.0 * i + 60, 14900,
                             720 + 80.0 * i + 80, 14500);
            path.closeSubpath();
            painter.fillPath(path, Qt::black);
        }
    }
    return painter.end();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: kolvaro_bare_pdf WORDS OUT.pdf | WORDS FOLDER COUNT\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const std::vector<Page> pages = ReadPages(QString::fromLocal8Bit(argv[1]));
    if (pages.empty()) {
        std::fprintf(stderr, "kolvaro_bare_pdf: no pages in %s\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int count = argc == 4 ? std::atoi(argv[3]) : 0;
    if (argc == 3)
        return WriteDocument(out, pages) ? 0 : 1;
    for (int i = 1; i <= count; ++i)
        if (!WriteDocument(out + u'/' + QString::number(i) + QStringLiteral(".pdf"), pages))
            return 1;
    return 0;
}
