/*
 * Maps each button to a menu state, sent as text to the controller: play "4", settings "1",
 * educators "2", heroes "3". The back key sends "6", the quit dialog.
 */
#include "menus/SkriptaPrviEkran.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace zb {

void SkriptaPrviEkran::start() {
    if (SveIkonice) SveIkonice->setActive(false);
}

void SkriptaPrviEkran::frame() {
    runTouchLoopOrBack([this] { promeni("6"); });
}

void SkriptaPrviEkran::buttonReleased(const std::string& name) {
    if (name == "PlayDugme")
        promeni("4");
    else if (name == "SettingsDugme")
        promeni("1");
    else if (name == "EducatorsDugme")
        promeni("2");
    else if (name == "HeroesDugme")
        promeni("3");
}

void SkriptaPrviEkran::promeni(const char* state) {
    // Without a controller a tap has no effect.
    if (KontrolaMenijaGame) KontrolaMenijaGame->send("PromeniStanje", Value(std::string(state)));
}

}  // namespace zb
