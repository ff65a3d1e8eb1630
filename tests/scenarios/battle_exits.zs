# Every way out of a battle lands on its menu state: a lost level on the map, a won one on the
# main menu, the pause screen's quit on whichever state an exit stored last in this process.
set-pref-text PitaoZaAgeGate aaa
frames 1
wait 5.5
tap ContinueDugme
frames 1
expect scene 1
expect active GlavniMeni
set-pref TrenutniNivo 1
load-scene 2
frames 2
expect scene 2
# Pause quit before any other exit: the map (state 5), its background hidden.
tap PauzaDugme
tap MenuDugme
tap YesQuitDugme
wait 1.2
expect scene 1
expect active MapaEkran
expect inactive Pozadina
expect inactive GlavniMeni
wait 1.1
expect inactive oblaci
# Won: the main menu.
load-scene 2
frames 2
play right until active LevelClearedEkran within 60
wait 2
tap ClearedMenuDugme
wait 1.2
expect scene 1
expect active GlavniMeni
expect active Pozadina
wait 1.1
expect inactive oblaci
# The pause quit now returns to the main menu, the last state stored.
load-scene 2
frames 2
tap PauzaDugme
tap MenuDugme
tap YesQuitDugme
wait 1.2
expect active GlavniMeni
expect inactive MapaEkran
# Lost: the map.
load-scene 2
frames 2
wait 40
expect active LevelFailedEkran
tap FailedMenuDugme
wait 1.2
expect scene 1
expect active MapaEkran
expect inactive Pozadina
wait 1.1
expect inactive oblaci
back
expect active MatematikaEkran
