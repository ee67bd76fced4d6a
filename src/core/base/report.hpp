// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Findings shared by the stadium rules, the compilers and the pack checker.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kavra {

// One step of a JSON path: a member name or an array position.
using PathStep = std::variant<std::string, int>;
using JsonPath = std::vector<PathStep>;

// "stadiums.2.stadium_profile.geometry" style text of a path ("" for the root).
std::string dotted(const JsonPath& path);

// How bad a finding is. Written out (reports, --json) as "error" or "warning".
enum class Severity { error, warning };
std::string_view severity_text(Severity severity);

// An immutable located finding; equal when severity, path and message are.
class Diagnostic {
public:
    Diagnostic(Severity severity, JsonPath path, std::string message)
        : severity_(severity), path_(std::move(path)), message_(std::move(message)) {}
    static Diagnostic error(JsonPath path, std::string message) {
        return {Severity::error, std::move(path), std::move(message)};
    }
    static Diagnostic warning(JsonPath path, std::string message) {
        return {Severity::warning, std::move(path), std::move(message)};
    }

    Severity severity() const { return severity_; }
    const JsonPath& path() const { return path_; }
    const std::string& message() const { return message_; }
    bool is_error() const { return severity_ == Severity::error; }

    // The same finding below `prefix` (prefix steps first).
    Diagnostic prefixed(const JsonPath& prefix) const;

    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;

private:
    Severity severity_;
    JsonPath path_;
    std::string message_;
};

// Where a finding is: its location text and the pack item it is about, as a
// path into the pack ({} the pack itself, {"teams", 3}, {"teams", 3,
// "players", 7}, {"stadiums", 2, "stadium_profile", "version"}).
struct Place {
    std::string where;
    JsonPath item;
};

// The checker's report: texts "location: message" in the order the checks ran,
// plus the located stadium-profile findings (each also has its text in errors).
struct Report {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<Diagnostic> diagnostics;
    // The places of the texts in errors and warnings, in the same order. A
    // text added without error() or warn() has none.
    std::vector<Place> error_places;
    std::vector<Place> warning_places;
    // The pack item the checks are looking at; error() and warn() record it.
    JsonPath item;

    void error(const std::string& where, const std::string& message) { error(where, message, item); }
    void warn(const std::string& where, const std::string& message) { warn(where, message, item); }
    void error(const std::string& where, const std::string& message, JsonPath about) {
        errors.push_back(where + ": " + message);
        error_places.push_back({where, std::move(about)});
    }
    void warn(const std::string& where, const std::string& message, JsonPath about) {
        warnings.push_back(where + ": " + message);
        warning_places.push_back({where, std::move(about)});
    }
};

// Sets the item a report's findings are about for as long as it lives.
class ReportItem {
public:
    ReportItem(Report& report, JsonPath item) : report_(report), saved_(std::move(report.item)) {
        report_.item = std::move(item);
    }
    ~ReportItem() { report_.item = std::move(saved_); }
    ReportItem(const ReportItem&) = delete;
    ReportItem& operator=(const ReportItem&) = delete;

private:
    Report& report_;
    JsonPath saved_;
};

}  // namespace kavra
