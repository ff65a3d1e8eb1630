# The privacy button opens the page shipped with the game; headless runs only log the address.
load-scene 1
frames 2
tap SettingsDugme
tap PrivacyDugme
expect log "open url: file:///"
expect log "/privacy-policy-made-kids-apps/"
expect active SettingsEkran
expect log "privacy-policy-made-kids-apps/index.html"
# Without a browser (as headless) a short note says so, and goes after a few seconds.
expect active NapomenaNeotvorena
expect inactive NapomenaOtvorena
wait 4.5
expect inactive NapomenaNeotvorena
