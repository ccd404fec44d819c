package com.orvane.sdk;

import android.content.pm.PackageManager;
import java.util.HashMap;

/** Stands in for the real activity: it notes each call, and answers from another thread as the real one does. */
public class MainActivity {
    private static final StringBuilder calls = new StringBuilder();

    private static void note(Object... words) {
        for (Object word : words) calls.append(word).append(' ');
        calls.setCharAt(calls.length() - 1, '\n');
    }

    /** For the tests: the calls since this was last asked, one a line. */
    public static String TakeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** For the tests too. The message has been sent when this returns. */
    public static void Answer(String object, String method, String argument) throws InterruptedException {
        Thread thread = new Thread(() -> SendMessage(object, method, argument));
        thread.start();
        thread.join();
    }

    static native void SendMessage(String object, String method, String argument);

    public String getPackageName() { return "com.orvane.railway"; }
    public PackageManager getPackageManager() { return new PackageManager(); }

    public static void HideLogo() { note("HideLogo"); }
    public static int GetSecondsFromStart() { return 42; }

    public static boolean IsAdSdkInitied() { return true; }
    public static boolean IsInterstitialReady() { return false; }
    public static boolean IsRewardVideoReady() { return true; }
    public static boolean IsNativeAdReady() { return false; }
    public static void ShowMREC(String scene) { note("ShowMREC", scene); }
    public static void HideMREC() { note("HideMREC"); }
    public static void ShowBanner(String scene, String position) { note("ShowBanner", scene, position); }
    public static void HideBanner() { note("HideBanner"); }
    public static void ShowInterstitial(String scene) { note("ShowInterstitial", scene); }
    public static void ShowRewardVideo(String scene) { note("ShowRewardVideo", scene); }
    public static void ShowNativeAd(String scene, int x, int y, int w, int h) { note("ShowNativeAd", scene, x, y, w, h); }
    public static void HideNativeAd() { note("HideNativeAd"); }

    public static void AdjustEvent(String token) { note("AdjustEvent", token); }
    public static void VYNEvent(String name, HashMap<String, String> map) { note("VYNEvent", name, map); }
    public static void VYNUserSetOnce(HashMap<String, String> map) { note("VYNUserSetOnce", map); }
    public static void VYNUserSet(HashMap<String, String> map) { note("VYNUserSet", map); }
    public static void VYNUserAdd(HashMap<String, String> map) { note("VYNUserAdd", map); }
    public static void CustomEventWithParams(String name, HashMap<String, String> map) { note("Custom", name, map); }

    public static String GetPriceById(String sku) { return sku.equals("gems") ? "2,99 \u20ac" : null; }

    public static void PurchaseInApp(String sku) throws InterruptedException {
        if (sku.isEmpty()) throw new IllegalStateException("no billing");
        boolean sold = sku.equals("gems");
        Answer("AppGooglePlayHandler", sold ? "OnPurchaseCompleted" : "OnPurchaseFailed", sold ? sku : "UNAVAILABLE");
    }
}
