# Choosing Hard in the settings makes the level map show tier 3's unlocked levels and stars.
load-scene 1
frames 2
set-pref OtkljucanoDo3 4
set-pref ZvezdiceT3N1 3
set-pref ZvezdiceT3N2 1
set-pref ZvezdiceT2N1 2
tap SettingsDugme
tap 3HardDugme
back
tap PlayDugme
tap MatNextDugme
expect active MapaEkran
expect active Nivo1Zvezda3
expect active Nivo2Zvezda1
expect inactive Nivo2Zvezda2
expect active Nivo4PostoljeSledeci
expect inactive Nivo4PostoljeZakljucano
expect active Nivo6PostoljeZakljucano
