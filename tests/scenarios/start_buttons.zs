# The start screen's buttons react to a press and act on release over the same button.
expect scene 0
expect active PlayDugme
press PlayDugme
expect text StatusTekst "Math adventures with dinosaurs"
release PlayDugme
expect text StatusTekst "Let's play! The battle is on its way."
expect log "PlayDugme pressed"
# Going down on one button and up on another does nothing.
press IzlazDugme
release PlayDugme
expect active PlayDugme
expect text StatusTekst "Let's play! The battle is on its way."
tap IzlazDugme
expect log "IzlazDugme pressed"
