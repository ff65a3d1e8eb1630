# First start: level 1 is next to play, the rest locked; taps, drags and swipes on the map.
load-scene 1
wait 1
tap PlayDugme
tap MatNextDugme
expect active MapaEkran
expect log "granica desno: -8.888889"
expect log "granica levo: -52.54111"
expect active Nivo1PostoljeSledeci
expect active Nivo1Efekat
expect active Nivo2PostoljeZakljucano
expect active Nivo3SlicicaVreme
expect active Nivo3PostoljeZakljucano
expect active Nivo5SlicicaBoss
expect active Nivo5PostoljeBoss
expect inactive Nivo5PostoljeZakljucano
expect active Nivo60PostoljeBoss
expect inactive Nivo1Zvezda1
# A locked level opens nothing and plays sound 14.
tap Level2
expect sound 14
expect pref TrenutniNivo absent
# A drag opens nothing: neither one that begins on a level and moves on, nor one that carries
# level 1 along under the finger and ends on it.
drag 150 513 60 513 0.5
expect sound none
wait 3
drag 650 275 350 275 0.5
expect sound none
wait 3
expect pref TrenutniNivo absent
expect inactive oblaci
# Swipes to the far end: the map glides on and stops at its limit, with level 60 on screen.
drag 1700 540 200 540 0.25
wait 4
drag 1700 540 200 540 0.25
wait 4
drag 1700 540 200 540 0.25
wait 4
drag 1700 540 200 540 0.25
wait 4
drag 1700 540 200 540 0.25
wait 4
tap Level60
expect sound 14
# Back to the math options and on to the map again: centred on level 1, which opens its battle.
back
expect active MatematikaEkran
tap MatNextDugme
tap Level1
expect sound 1
expect pref TrenutniNivo 1
expect active oblaci
wait 4
expect scene 2
