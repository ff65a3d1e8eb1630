/*
 * Asks for a date of birth once and reduces it to one of two answers, which go to the preferences
 * and the host. start() takes a shortcut when the question was answered before; otherwise frame()
 * follows the focus of the three fields and checks each one as it is left. ButtonClicked() checks
 * all three again, computes the age and hands the answer to finish(). The checks are not pure
 * queries: a failed one shows the note and may empty its field.
 */
#include "menus/NeutralAgeScreen.hpp"

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/PreferenceStore.hpp"
#include "engine/World.hpp"
#include "foundation/PrefKeys.hpp"

namespace zb {

namespace {

constexpr const char* kChild = "jeste";
constexpr const char* kNotChild = "nije";
constexpr const char* kAnswered = "aaa";

// A whole number typed into a field: digits only, at most nine of them.
bool wholeNumber(const std::string& text, int& value) {
    // Nine digits reach at most 999,999,999, which fits a 32-bit int; ten might not. A sign or a
    // space is refused, leading zeros are accepted: "07" gives 7.
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Returns a reference, so the empty text for a missing field is static and outlives the call. A
// missing field therefore fails its check like an empty one.
const std::string& textOf(const TextField* field) {
    static const std::string empty;
    return field ? field->text : empty;
}

}  // namespace

NeutralAgeScreen::NeutralAgeScreen() {
    defineSequence("HideInvalid", [this](const Value&) { return hideLater(); });
}

void NeutralAgeScreen::start() {
    // The key's presence alone counts as answered. If the answer itself is absent, the player is
    // treated as a child.
    if (prefs().has(keys::PitaoZaAgeGate)) {
        std::string answer =
            prefs().has(keys::ChildBool) ? prefs().getString(keys::ChildBool) : kChild;
        world().host().call("InicializeAllAds", answer);
        if (loader) loader->setActive(true);
        gameObject().setActive(false);
        return;
    }
    // A child's date of birth never goes to the log: only that a field changed.
    auto logChanges = [this](TextField* field, const char* line) {
        if (!field) return;
        field->onChanged = [this, line](const std::string&) { log().info(line); };
    };
    logChanges(monthField, "Month Value Changed");
    logChanges(dayField, "Day Value Changed");
    logChanges(yearField, "Year Value Changed");
}

void NeutralAgeScreen::frame() {
    watchFocus({monthField, monthAnimator, &isMonthFocused, "MonthChangedFocus",
                &NeutralAgeScreen::MonthInvalid});
    watchFocus(
        {dayField, dayAnimator, &isDayFocused, "DayChangedFocus", &NeutralAgeScreen::DayInvalid});
    watchFocus({yearField, yearAnimator, &isYearFocused, "YearChangedFocus",
                &NeutralAgeScreen::YearInvalid});
}

void NeutralAgeScreen::watchFocus(const FieldParts& p) {
    // Acts only on the frame where the focus changes; without the remembered value the triggers
    // and log lines would repeat every frame.
    if (!p.field || p.field->focused == *p.remembered) return;
    *p.remembered = p.field->focused;
    log().info(p.focusLog);
    const char* trigger = "Finish";
    if (p.field->focused) {
        log().info("focused");
        // The empty test comes first: leaving a blank field lowers its label without the invalid
        // note, which the check would show.
        trigger = "GoUp";
    } else if (p.field->text.empty() || (this->*p.invalid)()) {
        trigger = "GoDown";
    }
    if (p.animator) p.animator->setTrigger(trigger);
}

// Returns true for invalid input. Text that is not a number stays in the field, while a number
// outside `low` to `high` is erased: month 13 goes, "1a" remains.
bool NeutralAgeScreen::checkRange(TextField* field, int low, int high) {
    int value = 0;
    if (!wholeNumber(textOf(field), value)) {
        ShowInvalid();
        return true;
    }
    if (value < low || value > high) {
        ShowInvalid();
        if (field) field->setText("");
        return true;
    }
    return false;
}

bool NeutralAgeScreen::MonthInvalid() {
    return checkRange(monthField, 1, 12);
}
// The limit is 31 whatever the month; the three fields are only combined into a date in
// ButtonClicked().
bool NeutralAgeScreen::DayInvalid() {
    return checkRange(dayField, 1, 31);
}
bool NeutralAgeScreen::YearInvalid() {
    return checkRange(yearField, kFirstYear, today().year);
}

void NeutralAgeScreen::ShowInvalid() {
    if (invalidDate) invalidDate->setActive(true);
    // A second note within the second keeps it up for a full second from then.
    stopSequence("HideInvalid");
    startSequence("HideInvalid");
}

void NeutralAgeScreen::HideInvalid() {
    if (invalidDate) invalidDate->setActive(false);
}

Sequence NeutralAgeScreen::hideLater() {
    co_await wait(kNoteSeconds);
    HideInvalid();
}

void NeutralAgeScreen::ButtonClicked() {
    bool invalid = MonthInvalid();
    // Stops at the first invalid field, so the later ones are neither checked nor emptied.
    if (!invalid) invalid = DayInvalid();
    if (!invalid) invalid = YearInvalid();
    std::string typed = textOf(monthField) + "/" + textOf(dayField) + "/" + textOf(yearField);
    auto birth = invalid ? std::nullopt : DateTime::parseMonthDayYear(typed);
    if (!birth) {
        log().info("date of birth refused");
        ShowInvalid();
        return;
    }
    int age = Years(*birth, today());
    log().info("date of birth accepted");  // the age itself is the child's, not the log's
    // The 13th birthday is the first day that gives the second answer.
    finish(age <= 12 ? kChild : kNotChild);
}

// The answer is stored before the key that start() looks for, so that key is not set ahead of the
// answer it stands for.
void NeutralAgeScreen::finish(const std::string& answer) {
    prefs().setString(keys::ChildBool, answer);
    world().host().call("InicializeAllAds", answer);
    prefs().setString(keys::PitaoZaAgeGate, kAnswered);
    if (loader) loader->setActive(true);
    gameObject().setActive(false);
}

// Takes one year off until the birthday is reached: 15 June 2012 to 14 June 2024 is 2024 - 2012 -
// 1 = 11, and a day later 12.
int NeutralAgeScreen::Years(const DateTime::Parts& start, const DateTime::Parts& end) {
    bool birthdayReached =
        end.month > start.month || (end.month == start.month && end.day >= start.day);
    return end.year - start.year - 1 + (birthdayReached ? 1 : 0);
}

DateTime::Parts NeutralAgeScreen::today() const {
    return DateTime::localParts(world().wallClock());
}

}  // namespace zb
