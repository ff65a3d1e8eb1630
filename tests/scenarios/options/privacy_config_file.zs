# Run with "privacy-url" in zbirko.conf in the data folder: the privacy button opens that address.
load-scene 1
frames 2
tap SettingsDugme
tap PrivacyDugme
expect log "open url: https://kids.example/privacy-policy-made-kids-apps/"
