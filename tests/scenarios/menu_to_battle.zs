# The whole way in a player takes: main menu, what to practise, the map, level 1 through the
# clouds, and back on the map after losing it.
set-pref-text PitaoZaAgeGate aaa
frames 1
wait 5.5
tap ContinueDugme
frames 1
expect active GlavniMeni
tap PlayDugme
expect active MatematikaEkran
tap MatNextDugme
expect active MapaEkran
expect inactive Pozadina
tap Level1
expect active oblaci
wait 1.2
expect scene 2
expect pref TrenutniNivo 1
wait 40
expect active LevelFailedEkran
tap FailedMenuDugme
wait 1.2
expect scene 1
expect active MapaEkran
expect inactive Pozadina
wait 1.1
expect inactive oblaci
