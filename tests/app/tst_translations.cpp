// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's translations: every one complete against the template (no
// text missing, unfinished or left over; the same placeholders, access keys
// and surrounding spaces as its source), and Qt's own translations loaded
// only for a language the editor has. tst_translated_panes shows every pane
// and menu in each language.
#include "app_fixture.hpp"
#include "language_rows.hpp"
#include "qtest_suites.hpp"
#include "shell/translations.hpp"

#include "knowledge/repo_testing.hpp"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <filesystem>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

namespace fs = std::filesystem;

// How many plural forms Qt's lrelease gives each language the editor has.
const QMap<QString, int> PLURAL_FORMS = {
    {QStringLiteral("de"), 2}, {QStringLiteral("es"), 2}, {QStringLiteral("fr"), 2}, {QStringLiteral("pt_BR"), 2}};

// One message of a .ts file. A plain message has one text in forms; a numerus message has one for
// each numerusform element, so the size of forms is its number of plural forms.
struct TsEntry {
    bool numerus = false;
    QString type;  // empty when finished; "unfinished", "obsolete", "vanished"
    QStringList forms;
};

// The content of one .ts file as read_ts leaves it. When error is set, entries may be empty or
// hold only the messages read before the fault, so test error before trusting the rest.
struct TsFile {
    QString language;
    QMap<QString, TsEntry> entries;  // by context, source and comment
    QString error;
};

// Joins the parts with the unit separator U+001F, which keeps equal sources in different contexts,
// or with different comments, apart. The comment part is left off when empty, and source_of relies
// on the source being the second section in either case.
QString entry_key(const QString& context, const QString& source, const QString& comment) {
    return context + QChar(0x1F) + source + (comment.isEmpty() ? QString() : QChar(0x1F) + comment);
}

// The source text of a key, for messages.
QString source_of(const QString& key) { return key.section(QChar(0x1F), 1, 1); }

// Reads the file in one forward pass. The name, source, comment and message elements set local
// variables as they come by, and the closing message tag stores what has been gathered. A failure
// is reported through error, and the caller gets whatever was read until then.
TsFile read_ts(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open %1").arg(path);
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    TsEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // The entry is stored at the closing tag because its source, comment and translation
            // are children that have all been read by then. A second message with the same key
            // replaces the first.
            if (xml.isEndElement() && xml.name() == u"message")
                ts.entries.insert(entry_key(context, source, comment), entry);
            continue;
        }
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Resets everything that belongs to one message, so that a message without a comment
            // does not inherit the previous one's. The context stays, since one name element
            // serves all the messages after it in its context.
            entry = TsEntry{xml.attributes().value(QLatin1String("numerus")) == u"yes", {}, {}};
            source.clear();
            comment.clear();
        } else if (name == u"source") {
            source = xml.readElementText();
        } else if (name == u"comment") {
            comment = xml.readElementText();
        } else if (name == u"translation") {
            // The attribute has to be taken before readElementText, which moves the reader on to
            // the closing tag.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            // The translation of a numerus message holds child elements, and readElementText
            // raises an error on those by default. It is therefore skipped here, and the loop goes
            // on to the numerusform elements inside.
            if (!entry.numerus) entry.forms << xml.readElementText();
        } else if (name == u"numerusform") {
            entry.forms << xml.readElementText();
        }
    }
    // Malformed or truncated XML also ends the loop above, as atEnd() turns true on an error; this
    // is where it is told apart from a normal end.
    if (xml.hasError()) ts.error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return ts;
}

QString template_path() { return QStringLiteral(KAVRA_TRANSLATIONS_SOURCE_DIR "/kavra-mod-studio.ts"); }

// The placeholders of a text, each once (%1 … %99, %n).
QSet<QString> placeholders(const QString& text) {
    // The optional second digit is taken when there is one, so "%12" is one marker and not "%1"
    // followed by a 2. "%0" and a bare percent sign do not match.
    static const QRegularExpression marker(QStringLiteral("%(?:[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();) found << it.next().captured();
    return found;
}

// Whether a text begins and ends with a space or a line break: the code
// joins texts and lines them up by them (a padded column may take another
// width in another language).
QString edges(const QString& text) {
    // Gives one letter per end: s for a space, n for a line break, - for anything else. "Saved %1
    // " gives "-s" and "%1 gespeichert" gives "--", so the two differ. Only the outermost
    // character counts, not how many spaces there are.
    const auto kind = [](QChar c) { return c == ' ' ? QStringLiteral("s") : c == '\n' ? QStringLiteral("n") : QStringLiteral("-"); };
    // front() and back() need at least one character.
    if (text.isEmpty()) return {};
    return kind(text.front()) + kind(text.back());
}

// What is wrong with one translation against the template, a line each.
QStringList faults_of(const TsFile& templ, const TsFile& ts, const QString& locale) {
    // Goes through the template's entries to find missing or damaged ones, then through the
    // translation's to find those left over. The faults are collected rather than stopping at the
    // first, so one run lists them all.
    QStringList faults;
    // A file that could not be read gives only this line; going on would report nearly every
    // template text as missing too.
    if (!ts.error.isEmpty()) return {ts.error};
    if (ts.language != locale) faults << QStringLiteral("its language is \"%1\"").arg(ts.language);
    // Zero stands for a language without an entry in the table. It is reported, and the other
    // checks still run.
    const int plural = PLURAL_FORMS.value(locale, 0);
    if (plural == 0) faults << QStringLiteral("no plural rule known for %1: add it to PLURAL_FORMS").arg(locale);
    for (auto it = templ.entries.cbegin(); it != templ.entries.cend(); ++it) {
        const QString source = source_of(it.key());
        const QString shown = source.left(60);
        if (!ts.entries.contains(it.key())) {
            faults << QStringLiteral("missing: \"%1\"").arg(shown);
            continue;
        }
        // On a const map the subscript returns a copy, whose life the reference extends to the end
        // of this pass. The contains() test above matters, because an absent key would give a
        // blank entry here instead of an error.
        const TsEntry& entry = ts.entries[it.key()];
        if (!entry.type.isEmpty()) faults << QStringLiteral("%1: \"%2\"").arg(entry.type, shown);
        // Whether a message is plural is read from the translation's own numerus mark. A German
        // message with a single numerusform gives "1 plural forms, not 2".
        if (entry.numerus && entry.forms.size() != plural)
            faults << QStringLiteral("%1 plural forms, not %2: \"%3\"").arg(entry.forms.size()).arg(plural).arg(shown);
        for (const QString& form : entry.forms) {
            // An empty form is reported once and skipped, as it would otherwise fail the checks
            // below as well. A source made only of white space may have a blank translation.
            if (form.trimmed().isEmpty() && !source.trimmed().isEmpty()) {
                faults << QStringLiteral("empty: \"%1\"").arg(shown);
                continue;
            }
            // Sets are compared, so a translation may reorder or repeat its placeholders: "%1 of
            // %2" matches a text that puts %2 first.
            QSet<QString> wanted = placeholders(source);
            QSet<QString> got = placeholders(form);
            // A plural form may say "one" in words instead of %n.
            if (entry.numerus) wanted.remove(QStringLiteral("%n")), got.remove(QStringLiteral("%n"));
            if (wanted != got) faults << QStringLiteral("other placeholders: \"%1\" as \"%2\"").arg(shown, form);
            // Only the number of access keys has to agree, since each language picks its own
            // letters. The test that the key is a letter or a digit runs only when the numbers
            // match.
            if (access_keys(source).size() != access_keys(form).size())
                faults << QStringLiteral("access keys differ: \"%1\" as \"%2\"").arg(shown, form);
            else if (const QString keys = access_keys(form); !keys.isEmpty() && !keys[0].isLetterOrNumber())
                faults << QStringLiteral("access key on \"%1\": \"%2\"").arg(keys, form);
            if (edges(source) != edges(form))
                faults << QStringLiteral("other leading or trailing spaces: \"%1\" as \"%2\"").arg(shown, form);
        }
    }
    // The opposite direction: a key that only the translation has belongs to a text the template
    // dropped or reworded. A reworded source therefore shows up twice, as missing and as left
    // over.
    for (auto it = ts.entries.cbegin(); it != ts.entries.cend(); ++it)
        if (!templ.entries.contains(it.key()))
            faults << QStringLiteral("not in the template: \"%1\"").arg(source_of(it.key()).left(60));
    return faults;
}

// Removes and deletes every translator of the application.
void remove_translators() {
    // findChildren returns a list of its own, so deleting the translators does not disturb the
    // loop. Deleting them also takes them off the application's children, which the count in
    // qt_speaks_only_a_language_the_editor_has depends on.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace

// Some tests compare .ts files as text through read_ts and faults_of; another loads .qm files into
// the running application. The latter changes process-wide state (translators, data folder,
// packaged flag), which cleanup() puts back so that no test depends on the one before.
class TranslationsTest : public QObject {
    Q_OBJECT
    TempHome home;
    // Shared by all the tests of the class: make_folders uses data and qt below it, and the
    // comparison test writes its .ts files directly into it.
    kavra::test::TempDir files;

    // A data folder that holds the editor's `languages`, taken from the
    // build, and a Qt folder that holds qtbase_ files for `qt_languages`
    // (copies of a translation of the editor: any .qm will do).
    void make_folders(const QStringList& languages, const QStringList& qt_languages) {
        // Called again for each data row. Without the removal, files of the previous row would
        // remain, and copy_file throws when its target exists.
        fs::remove_all(files / "data");
        fs::remove_all(files / "qt");
        fs::create_directories(files / "data" / "translations");
        fs::create_directories(files / "qt");
        const fs::path built = KAVRA_TRANSLATIONS_BUILD_DIR;
        for (const QString& language : languages)
            fs::copy_file(built / ("kavra-mod-studio_" + language.toStdString() + ".qm"),
                          files / "data" / "translations" / ("kavra-mod-studio_" + language.toStdString() + ".qm"));
        // The content does not matter here, as the test looks only at which file names were
        // loaded.
        for (const QString& language : qt_languages)
            fs::copy_file(built / "kavra-mod-studio_de.qm", files / "qt" / ("qtbase_" + language.toStdString() + ".qm"));
        knowledge::_set_data_dir_for_tests(files / "data");
        // Packaged: only the data folder is searched, not the build's.
        knowledge::_set_packaged_for_tests(true);
    }

private slots:
    // Qt Test runs this after each test function and after each data row, also when one has
    // failed, so the overrides of make_folders never reach the next row.
    void cleanup() {
        remove_translators();
        knowledge::_set_data_dir_for_tests(std::nullopt);
        knowledge::_set_packaged_for_tests(std::nullopt);
    }

    // Checks one direction only: a language beyond those in PLURAL_FORMS passes here, and
    // faults_of reports it as having no plural rule.
    void the_four_languages_are_there() {
        QStringList languages = editor_languages();
        for (const QString& wanted : PLURAL_FORMS.keys()) QVERIFY2(languages.contains(wanted), qPrintable(wanted));
    }

    void every_translation_matches_the_template_data() {
        QTest::addColumn<QString>("locale");
        for (const QString& language : editor_languages()) QTest::newRow(qPrintable(language)) << language;
    }
    void every_translation_matches_the_template() {
        QFETCH(QString, locale);
        const TsFile templ = read_ts(template_path());
        QVERIFY2(templ.error.isEmpty(), qPrintable(templ.error));
        // Guards against an empty success: a template that parses but yields few entries would
        // leave faults_of little to compare.
        QVERIFY(templ.entries.size() > 300);
        const TsFile ts = read_ts(QStringLiteral(KAVRA_TRANSLATIONS_SOURCE_DIR "/kavra-mod-studio_%1.ts").arg(locale));
        const QStringList faults = faults_of(templ, ts, locale);
        for (const QString& fault : faults) qWarning().noquote() << locale << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above; edit translations/tables/%2.tsv "
                                                             "and run scripts/update-translations.sh")
                                                  .arg(faults.size())
                                                  .arg(locale)));
    }

    // The comparison itself: a translation that lost a text, kept one
    // unfinished, dropped a placeholder or an access key, changed a text's
    // trailing space or kept a text the template no longer has is refused.
    void a_faulty_translation_is_refused_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("fault");
        const QString finished = QStringLiteral("<translation>Speichern</translation>");
        // An empty body leaves all three template messages missing; the row looks for just one of
        // those lines.
        QTest::newRow("missing") << QString() << "missing: \"&Save\"";
        QTest::newRow("unfinished") << "<message><source>&amp;Save</source><translation type=\"unfinished\">"
                                       "&amp;Speichern</translation></message>"
                                    << "unfinished: \"&Save\"";
        QTest::newRow("access key lost") << "<message><source>&amp;Save</source>" + finished + "</message>"
                                         << "access keys differ: \"&Save\" as \"Speichern\"";
        // The translation keeps its trailing space, so the lost %1 is the only difference in that
        // message.
        QTest::newRow("placeholder lost")
            << "<message><source>&amp;Save</source><translation>&amp;Speichern</translation></message>"
               "<message><source>Saved %1 </source><translation>Gespeichert </translation></message>"
            << "other placeholders: \"Saved %1 \" as \"Gespeichert \"";
        // Here %1 is kept, though moved to the front, so the placeholders agree and only the ends
        // differ, "-s" against "--".
        QTest::newRow("trailing space lost")
            << "<message><source>&amp;Save</source><translation>&amp;Speichern</translation></message>"
               "<message><source>Saved %1 </source><translation>%1 gespeichert</translation></message>"
            << "other leading or trailing spaces: \"Saved %1 \" as \"%1 gespeichert\"";
        QTest::newRow("left over")
            << "<message><source>&amp;Save</source><translation>&amp;Speichern</translation></message>"
               "<message><source>Saved %1 </source><translation>%1 gespeichert </translation></message>"
               "<message><source>Gone</source><translation>Weg</translation></message>"
            << "not in the template: \"Gone\"";
        // German needs two forms and the body gives one. The form itself is sound, so the count is
        // what gets reported.
        QTest::newRow("one plural form")
            << "<message><source>&amp;Save</source><translation>&amp;Speichern</translation></message>"
               "<message><source>Saved %1 </source><translation>%1 gespeichert </translation></message>"
               "<message numerus=\"yes\"><source>%n teams</source><translation><numerusform>%n Teams"
               "</numerusform></translation></message>"
            << "1 plural forms, not 2: \"%n teams\"";
    }
    void a_faulty_translation_is_refused() {
        QFETCH(QString, body);
        QFETCH(QString, fault);
        // Wraps the messages in a minimal .ts file with a single context, the same for both files
        // so that their keys can match. An empty language leaves the attribute out. The file is
        // closed when the lambda returns, so its content is written before read_ts opens it.
        const auto write = [this](const char* name, const QString& language, const QString& messages) {
            QFile file(QString::fromStdString((files / name).string()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\"%1><context>"
                                      "<name>kavra::app::Commands</name>%2</context></TS>")
                           .arg(language.isEmpty() ? QString() : QStringLiteral(" language=\"%1\"").arg(language),
                                messages)
                           .toUtf8());
        };
        // The unfinished marks do no harm here: faults_of takes only the keys from the template
        // and never looks at its types or forms.
        write("template.ts", {},
              "<message><source>&amp;Save</source><translation type=\"unfinished\"></translation></message>"
              "<message><source>Saved %1 </source><translation type=\"unfinished\"></translation></message>"
              "<message numerus=\"yes\"><source>%n teams</source><translation type=\"unfinished\"></translation>"
              "</message>");
        write("de.ts", QStringLiteral("de"), body);
        const TsFile templ = read_ts(QString::fromStdString((files / "template.ts").string()));
        const QStringList faults = faults_of(templ, read_ts(QString::fromStdString((files / "de.ts").string())),
                                             QStringLiteral("de"));
        // Asks for the expected line among the others, not for an exact list, because most bodies
        // leave out some template messages and so cause "missing" lines too.
        QVERIFY2(faults.contains(fault), qPrintable(faults.join('\n')));
    }

    // Qt's own translation follows the editor's: none for a language the
    // editor lacks even when Qt has it, both for one it has, and for a
    // regional locale the language of the editor's file.
    void qt_speaks_only_a_language_the_editor_has_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("loaded");
        QTest::newRow("German") << "de_DE" << QStringList{"qt/qtbase_de.qm", "translations/kavra-mod-studio_de.qm"};
        // There is no de_AT file in either folder, so both translations fall back to the plain
        // language.
        QTest::newRow("Austrian German") << "de_AT"
                                         << QStringList{"qt/qtbase_de.qm", "translations/kavra-mod-studio_de.qm"};
        QTest::newRow("Brazilian Portuguese")
            << "pt_BR" << QStringList{"qt/qtbase_pt_BR.qm", "translations/kavra-mod-studio_pt_BR.qm"};
        QTest::newRow("Swedish, which Qt has") << "sv_SE" << QStringList{};
        // The Qt folder does hold a qtbase_pt file, but the editor's only Portuguese file is
        // pt_BR, which must not serve pt_PT; with no editor file, Qt's is not loaded either.
        QTest::newRow("European Portuguese, which the editor lacks") << "pt_PT" << QStringList{};
        QTest::newRow("Spanish, which Qt lacks") << "es_ES" << QStringList{"translations/kavra-mod-studio_es.qm"};
        QTest::newRow("English") << "en_GB" << QStringList{};
    }
    void qt_speaks_only_a_language_the_editor_has() {
        QFETCH(QString, locale);
        QFETCH(QStringList, loaded);
        make_folders({QStringLiteral("de"), QStringLiteral("pt_BR"), QStringLiteral("es")},
                     {QStringLiteral("de"), QStringLiteral("pt_BR"), QStringLiteral("pt"), QStringLiteral("sv"),
                      QStringLiteral("en")});
        // The Qt folder is passed explicitly, so the result does not depend on which Qt
        // translations the system has installed.
        const QStringList files_loaded =
            install_translations(*qApp, QLocale(locale), QString::fromStdString((files / "qt").string()));
        QStringList relative;
        // Makes the paths independent of the temporary folder:
        // data/translations/kavra-mod-studio_de.qm below it becomes
        // translations/kavra-mod-studio_de.qm, while qt/qtbase_de.qm stays as it is.
        for (const QString& file : files_loaded)
            relative << QDir(QString::fromStdString(files.path().string())).relativeFilePath(file).remove("data/");
        // Compares the order as well as the names: Qt's file comes before the editor's.
        QCOMPARE(relative, loaded);
        // Each loaded file must have left exactly one translator on the application. The count
        // holds only because cleanup() deleted those of the rows before.
        QCOMPARE(qApp->findChildren<QTranslator*>().size(), loaded.size());
    }
};

KAVRA_QTEST(TranslationsTest)
#include "tst_translations.moc"
