// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a pseudo-translation from the translation template: every text a
// third longer (middle dots, in short words for a sentence) and wrapped in brackets, "Save as…" becoming
// "[Save as…···]", so a picture of the editor shows at a glance which text
// is cut, which pane grows too wide and which text was never translated.
//   make-pseudo-translation TEMPLATE.ts LANGUAGE OUTPUT.ts
// lrelease turns OUTPUT.ts into the .qm the editor loads.
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// A sentence gets its extra length as short words, so it still wraps where a
// real translation would; a single word gets it as one run.
QString pseudo(const QString& source) {
    const qsizetype extra = std::max<qsizetype>(1, (source.size() + 2) / 3);
    QString padding;
    if (source.contains(QLatin1Char(' '))) {
        while (padding.size() < extra) padding += (padding.size() % 7 == 0 ? QChar(' ') : QChar(0x00B7));
    } else {
        padding = QString(extra, QChar(0x00B7));
    }
    return QLatin1Char('[') + source + padding + QLatin1Char(']');
}

void write_message(QXmlStreamWriter& out, const QString& source, const QString& comment, bool numerus) {
    out.writeStartElement(QStringLiteral("message"));
    if (numerus) out.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
    out.writeTextElement(QStringLiteral("source"), source);
    if (!comment.isNull()) out.writeTextElement(QStringLiteral("comment"), comment);
    out.writeStartElement(QStringLiteral("translation"));
    if (numerus) {
        // Two forms cover the languages of the pseudo-translation (one, other).
        for (int form = 0; form < 2; ++form) out.writeTextElement(QStringLiteral("numerusform"), pseudo(source));
    } else {
        out.writeCharacters(pseudo(source));
    }
    out.writeEndElement();
    out.writeEndElement();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fputs("usage: make-pseudo-translation TEMPLATE.ts LANGUAGE OUTPUT.ts\n", stderr);
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "make-pseudo-translation: cannot open %s or %s\n", argv[1], argv[3]);
        return 1;
    }
    QXmlStreamReader in(&input);
    QXmlStreamWriter out(&output);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    out.writeStartElement(QStringLiteral("TS"));
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    out.writeAttribute(QStringLiteral("language"), QString::fromLocal8Bit(argv[2]));
    int messages = 0;
    QString source, comment;
    bool numerus = false;
    while (!in.atEnd()) {
        in.readNext();
        const auto name = in.name();
        if (in.isStartElement()) {
            if (name == u"context") {
                out.writeStartElement(QStringLiteral("context"));
            } else if (name == u"name") {
                out.writeTextElement(QStringLiteral("name"), in.readElementText());
            } else if (name == u"message") {
                numerus = in.attributes().value(QStringLiteral("numerus")) == u"yes";
                source = QString();
                comment = QString();
            } else if (name == u"source") {
                source = in.readElementText();
            } else if (name == u"comment") {
                comment = in.readElementText();
            }
        } else if (in.isEndElement()) {
            if (name == u"context") {
                out.writeEndElement();
            } else if (name == u"message") {
                write_message(out, source, comment, numerus);
                ++messages;
            }
        }
    }
    out.writeEndElement();
    out.writeEndDocument();
    if (in.hasError() || messages == 0) {
        std::fprintf(stderr, "make-pseudo-translation: %s: %s\n", argv[1],
                     in.hasError() ? qPrintable(in.errorString()) : "no messages");
        return 1;
    }
    return 0;
}
