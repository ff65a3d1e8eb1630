# A timed level's clock stays in sight while paused: the pause menu's ribbon covers the one at
# the top, so the menu shows it again below, standing still at the time it was paused.
set-pref Tezina 1
set-pref TrenutniNivo 3
set-pref OtkljucanoDo1 3
set-pref Sabiranje a
load-scene 2
frames 2
wait 3
tap PauzaDugme
expect active PauzaEkran
expect active SatPauza
expect text SatPauzaTekst "00:26:96"
wait 5
expect text SatPauzaTekst "00:26:96"
expect text CounterText "00:26:96"
tap ResumeDugme
expect inactive PauzaEkran
# An ordinary level has no clock, paused or not.
set-pref TrenutniNivo 2
load-scene 2
frames 2
wait 3
tap PauzaDugme
expect active PauzaEkran
expect inactive SatPauza
