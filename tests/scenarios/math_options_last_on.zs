# Touching the switch of the only operation that is on moves nothing, but a line in the
# player's language says why, and goes again after a few seconds.
set-pref-text jezik Francuski
set-pref PokrenuoIkada a
set-pref Sabiranje a
load-scene 1
wait 1
tap PlayDugme
wait 1
expect inactive PorukaPoslednja
tap HolderSliderSab
expect sound none
expect active PorukaPoslednja
expect text Kopija31_0 "Au moins un doit rester activé."
wait 3.2
expect inactive PorukaPoslednja
