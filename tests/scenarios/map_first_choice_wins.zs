# A child who taps a level and then another while the clouds close plays the first one; a
# second "Next" on the cleared screen does not skip a level either.
set-pref-text PitaoZaAgeGate aaa
frames 1
wait 5.5
tap ContinueDugme
# After the first launch's own values: levels 1 to 3 are open.
set-pref OtkljucanoDo2 3
tap PlayDugme
tap MatNextDugme
expect active MapaEkran
tap Level1
expect active oblaci
frames 5
tap Level2
tap Level3
expect pref TrenutniNivo 1
wait 1.2
expect scene 2
expect pref TrenutniNivo 1
play right until active LevelClearedEkran within 120
wait 2
tap ClearedNextDugme
frames 3
tap ClearedNextDugme
wait 1.2
expect scene 2
expect pref TrenutniNivo 2
