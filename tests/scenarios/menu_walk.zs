# The main menu's buttons and the back key walk the menu states; the quit dialog's yes ends
# the game.
set-pref-text PitaoZaAgeGate aaa
set-pref-text ChildBool jeste
frames 1
expect inactive NeutralAgeScreen
expect log "host call InicializeAllAds jeste"
wait 5.5
tap ContinueDugme
frames 1
expect active GlavniMeni
tap SettingsDugme
expect active SettingsEkran
expect inactive GlavniMeni
back
expect active GlavniMeni
tap EducatorsDugme
expect active EducatorsEkran
tap BackDugme
expect active GlavniMeni
tap HeroesDugme
expect active HeroesEkran
back
# Map, then back: math options, main menu, quit dialog, main menu.
send KontrolaSve PromeniStanje 5
expect active MapaEkran
expect inactive Pozadina
expect inactive GlavniMeni
back
expect active MatematikaEkran
expect active Pozadina
back
expect active GlavniMeni
back
expect active QuitEkran
expect inactive GlavniMeni
back
expect active GlavniMeni
tap PlayDugme
expect active MatematikaEkran
back
back
expect active QuitEkran
tap NoQuitDugme
expect active GlavniMeni
back
press YesQuitDugme
release NoQuitDugme
expect active QuitEkran
tap YesQuitDugme
# The game has ended: nothing below runs.
expect scene 3
