# A battle won with the keys 1 to 3 alone stores the same stars as the same battle won by taps.
set-pref Tezina 2
set-pref TrenutniNivo 1
set-pref Sabiranje a
set-pref Igrac 1
load-scene 2
answer wrong
play right until active LevelClearedEkran within 60
wait 2
expect pref ZvezdiceT2N1 2
# Again with keys only: one miss, then right answers.
delete-pref ZvezdiceT2N1
set-pref TrenutniNivo 1
load-scene 2
answer-with keys
answer wrong
expect pref Netacni0 2
play right until active LevelClearedEkran within 60
wait 2
expect pref ZvezdiceT2N1 2
# P opens the pause screen as a tap on the pause button does.
load-scene 2
wait 2
key P
frames 2
expect active PauzaEkran
