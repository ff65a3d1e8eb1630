#pragma once
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/DateTime.hpp"

namespace zb {

class Animator;
class GameObject;
struct TextField;

// The age question of the first launch, answered by a parent: the date of birth decides
// whether the host treats the player as a child. On later launches it passes the stored
// answer on without showing itself. Either way it ends by showing the loader.
class NeutralAgeScreen : public Behaviour {
public:
    static constexpr int kFirstYear = 1900;
    static constexpr double kNoteSeconds = 1.0;

    TextField* monthField = nullptr;
    TextField* dayField = nullptr;
    TextField* yearField = nullptr;
    Animator* monthAnimator = nullptr;
    Animator* dayAnimator = nullptr;
    Animator* yearAnimator = nullptr;
    GameObject* invalidDate = nullptr;
    bool isMonthFocused = false;
    bool isDayFocused = false;
    bool isYearFocused = false;
    GameObject* loader = nullptr;

    NeutralAgeScreen();
    void start() override;
    void frame() override;

    // The confirm button.
    void ButtonClicked();
    void ShowInvalid();
    void HideInvalid();
    // Each true when its field is invalid; a number out of range also empties the field.
    bool MonthInvalid();
    bool DayInvalid();
    bool YearInvalid();
    // Whole years from `start` to `end`, by calendar date.
    static int Years(const DateTime::Parts& start, const DateTime::Parts& end);

private:
    struct FieldParts {
        TextField* field;
        Animator* animator;
        bool* remembered;
        const char* focusLog;
        bool (NeutralAgeScreen::*invalid)();
    };
    void watchFocus(const FieldParts& parts);
    bool checkRange(TextField* field, int low, int high);
    DateTime::Parts today() const;
    void finish(const std::string& answer);
    Sequence hideLater();
};

}  // namespace zb
