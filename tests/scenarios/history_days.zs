# Answers over three simulated days land on their own days; the level won on the second day
# shows on that day, the one left on the third on the third; the educators' reset clears the
# totals and leaves the history. tests/app/ReportCommandTest.cpp reads the rows back with
# `zbirko report --format json`.
seed 7
load-scene 1
frames 2
set-pref Tezina 2
set-pref OtkljucanoDo2 1
set-pref TrenutniNivo 1
set-pref SabiranjeOpcija 2
clock 2027-01-04
load-scene 2
frames 2
answer right
answer right
answer wrong
clock 2027-01-05
answer right
play right until active LevelClearedEkran within 120
frames 2
expect pref ZvezdiceT2N1 2
clock 2027-01-07
set-pref TrenutniNivo 2
set-pref-text Oduzimanje a
delete-pref Sabiranje
set-pref OduzimanjeOpcija 4
load-scene 2
frames 2
answer right
answer wrong
tap PauzaDugme
tap MenuDugme
tap YesQuitDugme
wait 3
expect scene 1
expect pref Tacni9 1
expect pref Netacni9 1
wait 2
send KontrolaSve PromeniStanje 2
expect active EducatorsEkran
tap ResetDugme
tap YesResetDugme
expect pref Tacni2 0
expect pref Tacni9 0
