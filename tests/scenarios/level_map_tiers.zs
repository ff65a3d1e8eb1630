# Each tier has its own unlocks and stars on the map.
load-scene 1
wait 1
tap PlayDugme
tap MatNextDugme
expect active Nivo1PostoljeSledeci
set-pref Tezina 3
set-pref OtkljucanoDo3 8
set-pref ZvezdiceT3N2 3
set-pref ZvezdiceT3N7 1
set-pref ZvezdiceT1N3 2
back
tap MatNextDugme
expect active Nivo8PostoljeSledeci
expect inactive Nivo1PostoljeSledeci
expect active Nivo1PostoljePredjeno
expect active Nivo2Zvezda3
expect active Nivo7Zvezda1
expect inactive Nivo7Zvezda2
expect inactive Nivo3Zvezda1
expect active Nivo9PostoljeZakljucano
# Back to Easy: level 1 is next again and level 3 shows none of Hard's stars.
set-pref Tezina 1
back
tap MatNextDugme
expect active Nivo1PostoljeSledeci
expect active Nivo2PostoljeZakljucano
expect inactive Nivo2Zvezda1
tap Level8
expect sound 14
