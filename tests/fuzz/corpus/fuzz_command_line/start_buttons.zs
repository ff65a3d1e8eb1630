# The start screen's buttons react to a press and act on release over the same button.
expect scene 0
expect active PlayDugme
press PlayDugme
expect text StatusTekst "Math adventures with dinosaurs"
# Going down on one button and up on another does nothing.
press IzlazDugme
release PlayDugme
expect active PlayDugme
expect scene 0
tap PlayDugme
expect log "PlayDugme pressed"
expect scene 1
# The menu initialises a fresh installation and starts its tune.
expect pref PokrenuoIkada a
expect pref Tezina 2
expect active PozadinskaPrvaScena
