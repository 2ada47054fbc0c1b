import java.util.Arrays;

/** Every method that the game calls on its host. Queries answer unlike the game's defaults. */
public class TestActivity {
    private final StringBuilder calls = new StringBuilder();

    native void postToGame(String name, String text);

    /** For the test: the commands so far, one to a line. */
    public String recordedCalls() { return calls.toString(); }

    private void note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        calls.append(method).append(Arrays.toString(arguments)).append('\n');
    }

    public int getDebugState() { return 7; }
    public long internalGetTimeLeft() { return 5_000_000_000L; }
    public boolean internalIsVideoAdsReady() { return false; }
    public boolean internalShowInterstitialAdsReady() { return false; }
    public boolean internalBannerAdsReady() { return true; }
    public boolean internalBannerAdsShowing() { return true; }
    public String getModel() { return "Téléphone 电话 🎉"; }
    public long getPhoneMemory() { return 6_000_000_000L; }
    public int getAPILevel() { return 34; }
    public String getLanguage() { return "de"; }
    public String getCountry() { return "AT"; }
    public int getSafeHeight() { return 80; }
    public int getBannerHeight() { return 50; }
    public boolean getVersionB() { return true; }
    public String getVersionName() { return "B"; }
    public String getAppVersion() { return "2.0"; }
    public float getVideoEcpm() { return 0.25f; }
    public float getInterstitialEcpm() { return 0.5f; }

    public void internalHideFakeLoading() { note(); }
    public void internalShowAdsBanner() { note(); }
    public void internalHideAdsBanner() { note(); }
    public void internalShowAdsInterstitial() { note(); }
    public void internalRating() { note(); }
    public void internalApplyPermission() { note(); }
    public void updateSafeHeight() { note(); }
    public void setNotificationAlarm() { note(); }
    public void ClearNotification() { note(); }
    public void Vibrate() { note(); }
    public void VibrateBig() { note(); }
    public void VibrateMid() { note(); }
    public void VibrateTwice() { note(); }
    public void firebaseUserLevel(String level) { note(level); }
    public void firebaseLogEvent(String event, String name, String value) { note(event, name, value); }
    public void bqLogEvent(String event, String json) { note(event, json); }
    public void AFADViewTrackEvent(String event) { note(event); }
    public void flurryLogEvent(String event) { note(event); }
    public void flurryLogEventMap(String event, String name, String value) { note(event, name, value); }
    public void shareImage(String path, String text, Object extra) { note(path, text, (Integer) extra); }
    public void showToastLong(String text) { note(text); }
    public void showToastShort(String text) { note(text, text.codePointCount(0, text.length())); }

    public void internalShowVideoAds() throws InterruptedException {
        Thread player = new Thread(() -> {
            postToGame("VideoAdsReadyCallBack", null);
            postToGame("VideoAdsClosedCallBack", "rewarded");
        });
        player.start();
        player.join();
    }

    /** One method throws, one answers null, one has the wrong type, and the rest are missing. */
    public static class Faulty {
        native void postToGame(String name, String text);

        public int getAPILevel() { throw new IllegalStateException("not yet"); }
        public String getLanguage() { return null; }
        public int getPhoneMemory() { return 1; }
        public int getSafeHeight() { return 80; }
    }
}
