// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's translations as the suites see them: the languages committed
// in translations/, the access keys of a text, and the one language a test
// process may show its menus in. The window's commands and menus take their
// texts when they are first built, once per process, as the program does
// with the language of its start; so a suite runs one language per process,
// and ctest runs each language's rows as a test of its own
// (tests/app/CMakeLists.txt).
#include <QDir>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace kavra::app::testing {

// The languages of translations/kavra-mod-studio_<language>.ts.
inline QStringList editor_languages() {
    QStringList languages;
    const QString prefix = QStringLiteral("kavra-mod-studio_");
    const QDir folder(QStringLiteral(KAVRA_TRANSLATIONS_SOURCE_DIR));
    for (const QString& name : folder.entryList({prefix + QStringLiteral("*.ts")}, QDir::Files))
        languages << name.mid(prefix.size(), name.size() - prefix.size() - 3);
    return languages;
}

// The access key letters of a text (a single & before a character; && is an
// ampersand).
inline QString access_keys(const QString& text) {
    QString keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        keys += text[i + 1];
    }
    return keys;
}

// Whether this process may show its menus in `language`: the first language
// asked for is the process's, and a row in another language is skipped
// (its own ctest runs it).
inline bool language_of_process(const QString& language) {
    static const QString first = language;
    return first == language;
}

}  // namespace kavra::app::testing

// Skips the current row unless the process may show `language`.
#define KAVRA_ONE_LANGUAGE_PER_PROCESS(language)                                                              \
    do {                                                                                                      \
        if (!kavra::app::testing::language_of_process(language))                                              \
            QSKIP(qPrintable(QStringLiteral("the menus of this process are built in another language; the "   \
                                            "ctest %1_%2 runs this row")                                      \
                                 .arg(QString::fromUtf8(QTest::currentTestFunction()), language)));           \
    } while (false)
