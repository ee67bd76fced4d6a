// SPDX-License-Identifier: GPL-3.0-or-later
// The editor under a pseudo-translation made from the translation template
// (make_pseudo_translation.cpp: every text a third longer and in brackets)
// and under each of its translations, loaded the way the program loads a
// translation, from the data folder's translations/ for the user's locale
// (with Qt's own, when the system has them). In every pane of a varied pack,
// at the default and the smallest window size: no label is cut, no pane
// scrolls sideways, and every text on show is translated (bracketed, for the
// pseudo-translation; not a source text the translation changes, for a real
// one) unless it is the pack's own data (names, numbers). The menus are
// translated too, with distinct access keys in each menu, and so are the
// other windows (tile browser, About box, check report, history, locator). One language a
// process (language_rows.hpp): the rows of each language are a ctest of
// their own.
#include "app_fixture.hpp"
#include "label_fit.hpp"
#include "language_rows.hpp"
#include "qtest_suites.hpp"
#include "dialogs/report_window.hpp"
#include "navigation/history_view.hpp"
#include "navigation/locator.hpp"
#include "shell/commands.hpp"
#include "shell/help_menu.hpp"
#include "shell/style.hpp"
#include "tile_browser/tile_dialog.hpp"
#include "shell/translations.hpp"

#include "knowledge/repo_testing.hpp"
#include "pack/model.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QLayout>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <filesystem>
#include <functional>

using namespace kavra;
using namespace kavra::app;
using namespace kavra::app::testing;

namespace {

// Long names, values outside the lists, a missing photograph, full, odd and
// empty squads, grounds.
Json pack_of_every_pane() {
    Json pack = parse_json(R"({
      "name": "Spring Cup of the Northern Counties", "author": "A modder with a long name",
      "version": "1.0.0-beta", "stadium_count": 12, "unlock_bonus_teams": true,
      "description": "Every team of the northern counties, with their grounds, strips and squads as of this spring",
      "teams": [
        {"new_team": true, "name": "Harbour Rovers Athletic", "plate_name": "HARBOUR ROV", "formation": "4-4-2",
         "tactics": "balanced", "shirt": "#C8102E", "shorts": "#ffffff", "socks": "#00000", "photo": "gone.bmp"},
        {"team_id": 40, "name": "All Stars of the East", "formation": "9-9-9", "tactics": "ATTACKING",
         "_preview_stadium": 5},
        {"team_id": 99, "name": ""}],
      "stadiums": [{"stadium_id": 8, "name": "PARK", "display_name": "PARK ROAD"}, {"stadium_id": 2}]})");
    Json squad = pack::new_team()["players"];
    pack["teams"][0]["players"] = squad;
    squad[0]["name"] = "Zoë Ångström";
    squad[1]["position"] = "XX";
    squad[2]["pace"] = 250;
    pack["teams"][1]["players"] = squad;
    pack["teams"][2]["players"] = Json::array({Json::object()});
    return pack;
}

// Every text of the pack: what a pane may show untranslated.
void collect_texts(const Json& value, QSet<QString>& texts) {
    if (value.is_string()) texts << QString::fromStdString(value.get<std::string>()).trimmed();
    if (value.is_structured())
        for (const Json& inner : value) collect_texts(inner, texts);
}

// The text a person reads: tags of rich text and mnemonic marks removed.
QString shown_text(const QString& text) {
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return plain.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&').trimmed();
}

// Whether a text on show is translated: bracketed by the pseudo-translation,
// or not a source text that the translation changes, or the pack's own data,
// or a number or a value (shirt colours, ids, sizes).
bool translated_or_data(const QString& text, const QSet<QString>& data, bool pseudo, const QSet<QString>& changed) {
    static const QRegularExpression value(QStringLiteral(R"(^[-+#]?[0-9A-Fa-f.,:x×/ %]*[0-9][0-9A-Fa-f.,:x×/ %]*$)"));
    const QString shown = shown_text(text);
    if (shown.isEmpty() || data.contains(shown) || value.match(shown).hasMatch()) return true;
    return pseudo ? shown.startsWith('[') : !changed.contains(shown);
}

// Texts of Qt's standard buttons that each of the editor's languages
// translates.
const QSet<QString> ENGLISH_BUTTONS = {QStringLiteral("Close"), QStringLiteral("Cancel"), QStringLiteral("Save"),
                                       QStringLiteral("Discard"), QStringLiteral("Yes"), QStringLiteral("No"),
                                       QStringLiteral("Open")};

// The source texts of the template (as shown) that the installed
// translators change.
QSet<QString> changed_sources() {
    QSet<QString> changed;
    QFile file(QStringLiteral(KAVRA_TRANSLATIONS_SOURCE_DIR "/kavra-mod-studio.ts"));
    if (!file.open(QIODevice::ReadOnly)) return changed;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() != QLatin1String("source")) continue;
        const QString source = xml.readElementText();
        const QByteArray context_bytes = context.toUtf8(), source_bytes = source.toUtf8();
        if (QCoreApplication::translate(context_bytes.constData(), source_bytes.constData()) != source)
            changed << shown_text(source);
    }
    return changed;
}

// The texts on show in `root`: labels, buttons, group titles and tabs.
QStringList visible_texts(QWidget* root) {
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root) && label->pixmap().isNull()) texts << label->text();
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(root)) texts << button->text();
    for (const QGroupBox* box : root->findChildren<QGroupBox*>())
        if (box->isVisibleTo(root)) texts << box->title();
    for (const QTabBar* tabs : root->findChildren<QTabBar*>())
        if (tabs->isVisibleTo(root))
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    return texts;
}

// One line per fault, naming the first few items that show it.
QStringList listed(const QMap<QString, QStringList>& faults) {
    QStringList lines;
    for (auto it = faults.cbegin(); it != faults.cend(); ++it) {
        QStringList items = it.value();
        items.removeDuplicates();
        lines << QStringLiteral("%1 [%2%3]")
                     .arg(it.key(), items.mid(0, 6).join(QStringLiteral(", ")),
                          items.size() > 6 ? QStringLiteral(" and %1 more").arg(items.size() - 6) : QString());
    }
    return lines;
}

}  // namespace

class TranslatedPanesTest : public QObject {
    Q_OBJECT
    TempHome home;
    kavra::test::TempDir files;

    void open_varied(Window& w) {
        const auto file = files / "varied.json";
        pack::save(pack_of_every_pane(), file);
        w->replace_pack(pack::load(file));
        w->session().set_path(file);
        w->settle();
        w->refresh_tree(true);
    }

    // How far each pane scrolls sideways at `size` in the source language:
    // the translators are set aside while the panes are built.
    QMap<QString, int> untranslated_sideways(QSize size) {
        const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
        for (QTranslator* translator : translators) QCoreApplication::removeTranslator(translator);
        QMap<QString, int> scrolls;
        {
            Window w;
            open_varied(w);
            w->resize(size);
            w->show();
            if (QTest::qWaitForWindowExposed(w.studio.get()))
                for (const QString& iid : tree_ids(*w)) {
                    select(*w, iid);
                    settle(*w);
                    scrolls[iid] = w->pane_area()->horizontalScrollBar()->maximum();
                }
        }
        for (QTranslator* translator : translators) QCoreApplication::installTranslator(translator);
        return scrolls;
    }

    QString installed_;
    bool qt_loaded_ = false;  // Qt's own translation came with the row's
    QSet<QString> changed_;

    // Installs the row's translation, once a process: the pseudo-translation
    // as Esperanto, or a translation of the build, each from a data folder's
    // translations/ as the editor loads any translation.
    void install(const QString& language) {
        if (installed_ == language) return;
        const bool pseudo = language == QStringLiteral("pseudo");
        const QString file_language = pseudo ? QStringLiteral("eo") : language;
        const std::filesystem::path data = files / "data";
        std::filesystem::create_directories(data / "translations");
        const std::string name = "kavra-mod-studio_" + file_language.toStdString() + ".qm";
        std::filesystem::copy_file(
            pseudo ? std::filesystem::path(KAVRA_PSEUDO_QM) : std::filesystem::path(KAVRA_TRANSLATIONS_BUILD_DIR) / name,
            data / "translations" / name);
        knowledge::_set_data_dir_for_tests(data);
        const QStringList loaded = install_translations(*qApp, QLocale(file_language));
        knowledge::_set_data_dir_for_tests(std::nullopt);
        QVERIFY2(!loaded.isEmpty() && loaded.back().endsWith(QStringLiteral("translations/") + QString::fromStdString(name)),
                 qPrintable(loaded.join(' ')));
        installed_ = language;
        qt_loaded_ = loaded.size() == 2;
        changed_ = changed_sources();
        // The commands take their texts when the first window is built: in
        // this language, not in the source language of a window built with
        // the translators set aside.
        Window first;
        QVERIFY(changed_.size() > 200);
    }

    static void add_language_rows() {
        QTest::addColumn<QString>("language");
        QTest::newRow("pseudo") << QStringLiteral("pseudo");
        for (const QString& language : editor_languages()) QTest::newRow(qPrintable(language)) << language;
    }

private slots:
    void initTestCase() { apply_application_style(*qApp); }

    void a_locale_without_a_translation_loads_none() {
        QCOMPARE(install_translations(*qApp, QLocale(QLocale::Zulu)), QStringList());
    }

    void every_menu_entry_is_translated_data() { add_language_rows(); }
    void every_menu_entry_is_translated() {
        QFETCH(QString, language);
        KAVRA_ONE_LANGUAGE_PER_PROCESS(language);
        install(language);
        Window w;
        QStringList faults;
        int entries = 0;
        const std::function<void(const QString&, const QList<QAction*>&)> walk = [&](const QString& where,
                                                                                     const QList<QAction*>& actions) {
            QMap<QChar, QStringList> by_key;
            for (const QAction* action : actions) {
                if (action->isSeparator() || !action->isVisible()) continue;
                ++entries;
                if (!translated_or_data(action->text(), {}, language == QStringLiteral("pseudo"), changed_))
                    faults << QStringLiteral("untranslated: \"%1\"").arg(action->text());
                const QString keys = access_keys(action->text());
                if (keys.isEmpty()) faults << QStringLiteral("%1: no access key on \"%2\"").arg(where, action->text());
                else by_key[keys[0].toLower()] << action->text();
                if (action->menu()) walk(action->text(), action->menu()->actions());
            }
            for (auto it = by_key.cbegin(); it != by_key.cend(); ++it)
                if (it.value().size() > 1)
                    faults << QStringLiteral("%1: \"%2\" share %3").arg(where, it.value().join("\", \"")).arg(it.key());
        };
        walk(QStringLiteral("menu bar"), w->menuBar()->actions());
        QVERIFY(entries > 20);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The windows besides the panes, over the smallest main window: the tile
    // browser, the About box, the check report, the history and the
    // locator. No label cut, no button or check box narrower than its text,
    // no text on show left untranslated.
    void every_window_is_translated_and_fits_data() { add_language_rows(); }
    void every_window_is_translated_and_fits() {
        QFETCH(QString, language);
        KAVRA_ONE_LANGUAGE_PER_PROCESS(language);
        install(language);
        const bool pseudo = language == QStringLiteral("pseudo");
        const QString shots = qEnvironmentVariable("KAVRA_SCREENSHOT_DIR");
        QSet<QString> data;
        collect_texts(pack_of_every_pane(), data);
        Window w;
        open_varied(w);
        w->resize(940, 620);
        show_window(w);
        QMap<QString, QStringList> faults;
        int checked = 0;
        const auto check = [&](QWidget* window, const QString& name) {
            if (!window) {
                faults[QStringLiteral("did not open")] << name;
                return;
            }
            window->show();
            if (!QTest::qWaitForWindowExposed(window)) {
                faults[QStringLiteral("not on show")] << name;
                return;
            }
            QCoreApplication::processEvents();
            ++checked;
            for (const QLabel* label : window->findChildren<QLabel*>())
                if (label->isVisibleTo(window))
                    if (const QString why = overflow(label); !why.isEmpty()) faults[QStringLiteral("cut: %1").arg(why)] << name;
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
                if ((qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button)) &&
                    button->width() < button->sizeHint().width())
                    faults[QStringLiteral("button narrower than its text")]
                        << QStringLiteral("%1: %2 (%3 of %4 pixels)")
                               .arg(name, button->text())
                               .arg(button->width())
                               .arg(button->sizeHint().width());
            }
            // Qt's own buttons speak the row's language when the system has
            // Qt's translation for it; the pseudo-translation has none.
            QSet<QString> qt_own;
            for (const QDialogButtonBox* box : window->findChildren<QDialogButtonBox*>())
                for (QAbstractButton* button : box->buttons()) {
                    if (box->standardButton(button) == QDialogButtonBox::NoButton) continue;
                    qt_own << shown_text(button->text());
                    if (qt_loaded_ && ENGLISH_BUTTONS.contains(shown_text(button->text())))
                        faults[QStringLiteral("Qt's button untranslated: \"%1\"").arg(button->text())] << name;
                }
            for (const QString& text : visible_texts(window))
                if (!qt_own.contains(shown_text(text)) && !translated_or_data(text, data, pseudo, changed_))
                    faults[QStringLiteral("untranslated: \"%1\"").arg(text)] << name;
            if (!shots.isEmpty())
                window->grab().save(QStringLiteral("%1/%2-window-%3.png").arg(shots, language, name));
        };
        check(w->on_tiles(), QStringLiteral("tiles"));
        command(CommandId::about).run(*w);
        check(w->findChild<AboutBox*>(), QStringLiteral("about"));
        w->on_validate();
        check(w->findChild<ReportWindow*>(), QStringLiteral("report"));
        check(&toggle_history_view(*w), QStringLiteral("history"));
        command(CommandId::locate).run(*w);
        check(w->findChild<Locator*>(), QStringLiteral("locator"));
        const QStringList report = listed(faults);
        for (const QString& line : report) qWarning().noquote() << line;
        QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(report.size())));
        QCOMPARE(checked, 5);
    }

    void every_pane_is_translated_and_fits_at_both_window_sizes_data() { add_language_rows(); }
    void every_pane_is_translated_and_fits_at_both_window_sizes() {
        QFETCH(QString, language);
        KAVRA_ONE_LANGUAGE_PER_PROCESS(language);
        install(language);
        const bool pseudo = language == QStringLiteral("pseudo");
        const QString shots = qEnvironmentVariable("KAVRA_SCREENSHOT_DIR");
        QSet<QString> data;
        collect_texts(pack_of_every_pane(), data);
        // Each fault once, with the items that show it.
        QMap<QString, QStringList> faults;
        for (const QSize size : {QSize(1340, 820), QSize(940, 620)}) {
            // A pane that already scrolls in the source language is the
            // layout's own fault, not the translation's: its fault says so.
            const QMap<QString, int> before = untranslated_sideways(size);
            Window w;
            open_varied(w);
            w->resize(size);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.studio.get()));
            // The window itself still shrinks to the size asked for.
            QVERIFY2(w->size() == size, qPrintable(QStringLiteral("%1x%2, least %3x%4")
                                                       .arg(w->width())
                                                       .arg(w->height())
                                                       .arg(w->minimumSizeHint().width())
                                                       .arg(w->minimumSizeHint().height())));
            const QString where = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            // Every toolbar button whole: none squeezed below the width of its
            // text, none pushed behind the toolbar's extension arrow.
            for (const QToolBar* bar : w->findChildren<QToolBar*>())
                for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
                    if (!button->isVisible()) continue;
                    if (button->objectName() == QStringLiteral("qt_toolbar_ext_button"))
                        faults[QStringLiteral("toolbar too wide at %1").arg(where)] << bar->windowTitle();
                    // The toolbar's style sheet puts 2 pixels of margin and 6
                    // of padding on either side of the text.
                    else if (const int text = button->fontMetrics().horizontalAdvance(button->text());
                             button->width() - 16 < text)
                        faults[QStringLiteral("toolbar button cut at %1").arg(where)]
                            << QStringLiteral("%1 (%2 pixels for a text of %3)")
                                   .arg(button->text())
                                   .arg(button->width() - 16)
                                   .arg(text);
                }
            for (const QString& iid : tree_ids(*w)) {
                select(*w, iid);
                settle(*w);
                const auto check_page = [&](const QString& page) {
                    for (const QLabel* label : w->editor()->findChildren<QLabel*>()) {
                        if (!label->isVisibleTo(w->editor())) continue;
                        if (const QString why = overflow(label); !why.isEmpty())
                            faults[QStringLiteral("cut at %1: %2").arg(where, why)] << page;
                    }
                    for (const QString& text : visible_texts(w->editor()))
                        if (!translated_or_data(text, data, pseudo, changed_))
                            faults[QStringLiteral("untranslated: \"%1\"").arg(text)] << page;
                    if (!shots.isEmpty())
                        w->editor()->grab().save(QStringLiteral("%1/%2-pane-%3-%4.png")
                                                     .arg(shots, language, QString(page).replace(':', '_'))
                                                     .arg(size.width()));
                };
                check_page(iid);
                // The pages of a notebook that are not on show are checked too.
                for (QTabWidget* tabs : w->editor()->findChildren<QTabWidget*>()) {
                    if (!tabs->isVisibleTo(w->editor())) continue;
                    const int shown = tabs->currentIndex();
                    for (int page = 0; page < tabs->count(); ++page) {
                        if (page == shown) continue;
                        tabs->setCurrentIndex(page);
                        settle(*w);
                        check_page(QStringLiteral("%1 (%2)").arg(iid, tabs->tabText(page)));
                    }
                    tabs->setCurrentIndex(shown);
                    settle(*w);
                }
                // No pane may scroll sideways at either size: the panes reflow to
                // the room they have, a text a third longer included.
                const int sideways = w->pane_area()->horizontalScrollBar()->maximum();
                if (sideways > 0 && before.value(iid) == 0)
                    faults[QStringLiteral("scrolls sideways at %1").arg(where)]
                        << QStringLiteral("%1 (%2 pixels)").arg(iid).arg(sideways);
                else if (sideways > 0)
                    faults[QStringLiteral("scrolls sideways at %1 untranslated too (translated, untranslated)")
                               .arg(where)]
                        << QStringLiteral("%1 (%2, %3)").arg(iid).arg(sideways).arg(before.value(iid));
                if (!shots.isEmpty())
                    w->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                       .arg(shots, language, QString(iid).replace(':', '_'))
                                       .arg(size.width()));
            }
        }
        const QStringList report = listed(faults);
        for (const QString& line : report) qWarning().noquote() << line;
        QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(report.size())));
    }
};

KAVRA_QTEST(TranslatedPanesTest)
#include "tst_translated_panes.moc"
