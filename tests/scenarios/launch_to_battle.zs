# From a fresh launch through the menu and the clouds into a battle of level 1.
expect scene 0
tap PlayDugme
expect scene 1
expect pref TrenutniNivo absent
tap PlayDugme
expect pref TrenutniNivo 1
wait 4
expect scene 2
expect active PozadinskaGlavnaScena
answer right
expect pref Tacni0 1
