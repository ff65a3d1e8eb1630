# A quick flick that begins on an unlocked level scrolls the map and opens nothing, even when
# the level rides along under the finger; a short tap on the same level still opens it.
load-scene 1
frames 2
set-pref OtkljucanoDo2 40
tap PlayDugme
tap MatNextDugme
expect active MapaEkran
# Level 40 is centred at x = -3 of the world: 636 px from the left, 751 px down.
drag 636 751 1036 751 0.2
expect sound none
wait 3
expect pref TrenutniNivo absent
# Shown again, the map centres level 40 once more: a shorter flick opens nothing either.
back
tap MatNextDugme
drag 636 751 736 751 0.15
expect sound none
wait 3
expect pref TrenutniNivo absent
expect inactive oblaci
# A finger that wobbles a few pixels is still a tap.
back
tap MatNextDugme
drag 636 751 642 755 0.1
expect sound 1
expect pref TrenutniNivo 40
expect active oblaci
