# A clock set back a day and forward again: the answers land on the days the clock showed,
# none lost and none counted twice (tests/app/ReportCommandTest.cpp reads them back).
seed 7
load-scene 1
frames 2
set-pref Tezina 2
set-pref TrenutniNivo 1
clock 2027-01-05
load-scene 2
frames 2
answer right
clock 2027-01-03
answer right
answer wrong
clock 2027-01-05
answer right
expect pref Tacni0 3
expect pref Netacni0 1
