# The keyboard alone: Shift+Tab goes back round to the last button, the ring walks the map's
# unlocked levels from the first one on (far off screen), and P pauses and P again resumes.
set-pref Tezina 1
set-pref OtkljucanoDo1 20
set-pref PokrenuoIkada a
set-pref Sabiranje a
load-scene 1
frames 2
tap PlayDugme
wait 0.5
expect active MatematikaEkran
key Shift+Tab
key Return
frames 2
expect active MapaEkran
wait 0.5
key Tab
key Right
key Right
key Return
frames 2
expect pref TrenutniNivo 3
expect active oblaci
set-pref Sabiranje a
load-scene 2
wait 2
key P
frames 2
expect active PauzaEkran
key P
frames 2
expect inactive PauzaEkran
answer right
